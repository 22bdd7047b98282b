#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/Assets.h"
#include "engine/time/Routine.h"
#include "framework/assets/AssetTypes.h"
#include "framework/scenes/SceneType.h"

/// Receives an asset as a T; null when the load failed or gave another kind.
template <class T>
using AssetCallback = std::type_identity_t<std::function<void(std::shared_ptr<const T>)>>;

/// The cache of loaded assets, by group and address. Once an asset is in, it can be looked up without waiting.
/// A failed load leaves an entry without an asset, and is not tried again until its group is released.
class AssetBundle : public Service<AssetBundle>, private Object {
public:
    /// (is the first completion, `CurTotalCount`, `MaxTotalCount`)
    using Progress = std::function<void(bool, int, int)>;

    /// The progress of loading, shared with the table loader: loads completed, and loads announced.
    static inline int CurTotalCount = 0;
    static inline int MaxTotalCount = 0;

    /// Empties the cache and zeroes the counts.
    static void Clear();

    /// Loads every asset that carries `label` into a group.
    static Routine LoadAssetLabel(eAssetBundlePathType type, std::string label,
                                  std::function<void()> endCallback = nullptr, Progress loading = nullptr);

    /// Reports the counts once a frame, until every announced load has completed.
    static Routine LoadCounts(Progress loading);

    /// Makes sure that "Assets/" + `path` is in a group, and hands it to `endLoad` unless `owner` is gone by then:
    /// inside this call when it is cached, else on a later frame.
    static void AsyncLoad(const Object& owner, eAssetBundlePathType pathType, std::string_view path,
                          AssetCallback<Asset> endLoad = nullptr);

    /// Loads a full address past the cache and calls `onCallback(asset, succeeded)` on a later frame. With `isLoading`
    /// it counts towards `CurTotalCount`.
    template <class T>
    static void AsyncLoad(const Object& owner, bool isLoading, std::string path,
                          std::type_identity_t<std::function<void(std::shared_ptr<const T>, bool)>> onCallback) {
        Assets::Get().Load(owner, std::move(path), [isLoading, onCallback](const AssetPtr& asset) {
            if (isLoading) ++CurTotalCount;
            onCallback(std::dynamic_pointer_cast<const T>(asset), asset != nullptr);
        });
    }

    /// Looks a full address up. `getT` is left as it is when the address is not cached.
    template <class T>
    static void LoadObject(eAssetBundlePathType pathType, std::string_view namePath, std::shared_ptr<const T>& getT) {
        if (const AssetPtr* cached = Get().Find(pathType, namePath)) getT = std::dynamic_pointer_cast<const T>(*cached);
    }

    /// Empties the `InGame` group when the scene that is being left is a stage, a boss fight or a lobby.
    static void ReleaseTarget(eSceneType sceneType);
    /// Drops one asset from every group.
    static void Release(AssetPtr target);

private:
    using Group = std::map<std::string, AssetPtr, std::less<>>;

    const AssetPtr* Find(eAssetBundlePathType pathType, std::string_view address);
    /// Loads an address and calls `done` with the group's entry for it, which an earlier load may have filled.
    void Fetch(eAssetBundlePathType pathType, const std::string& address, AssetCallback<Asset> done);

    std::map<eAssetBundlePathType, Group> _assetDatas;
};
