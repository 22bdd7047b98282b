/*
 * Fills the cache and answers from it. Fetch is the one way in: it stores what a load gave, null
 * included, under group and address, and only then calls back. Find is the lookup that the other
 * methods share. LoadAssetLabel awaits a batch of fetches and raises CurTotalCount; LoadCounts
 * just watches the two counts.
 */
#include "framework/assets/AssetBundle.h"

#include "engine/base/Signal.h"

namespace {

/// Parts of other assets, which come in with those.
bool IsLeftOutOfLabels(std::string_view address) {
    constexpr std::string_view Marks[] = {".controller", "Avatar.asset", "ArmatureMask.asset"};
    return std::ranges::any_of(Marks, [address](std::string_view mark) { return address.find(mark) != address.npos; });
}

}  // namespace

void AssetBundle::Clear() {
    Get()._assetDatas.clear();
    CurTotalCount = 0;
    MaxTotalCount = 0;
}

Routine AssetBundle::LoadAssetLabel(eAssetBundlePathType type, std::string label, std::function<void()> endCallback,
                                    Progress loading) {
    // The loads go on when this routine is dropped; their reports to it do not.
    const Object run;
    int started = 0;
    int completed = 0;
    // Refers to the routine's own locals, which is why it must be bound to `run`: a late call
    // would write to a frame that is gone.
    const auto onLoaded = [&](const AssetPtr&) {
        ++CurTotalCount;
        ++completed;
        if (loading) loading(completed == 1, CurTotalCount, MaxTotalCount);
    };

    for (const std::string& address : Assets::Get().Addresses(label)) {
        // Find also returns an entry whose load failed, so such an address is not asked for again
        // here.
        if (address == label || IsLeftOutOfLabels(address) || Get().Find(type, address)) continue;
        ++started;
        Get().Fetch(type, address, Owned(run, onLoaded));
    }
    while (completed < started) co_await NextFrame();

    if (endCallback) endCallback();
    co_await NextFrame();
}

Routine AssetBundle::LoadCounts(Progress loading) {
    loading(true, CurTotalCount, MaxTotalCount);
    while (CurTotalCount < MaxTotalCount) {
        co_await NextFrame();
        loading(false, CurTotalCount, MaxTotalCount);
    }
}

void AssetBundle::AsyncLoad(const Object& owner, eAssetBundlePathType pathType, std::string_view path,
                            AssetCallback<Asset> endLoad) {
    const std::string address = fmt::format("Assets/{}", path);
    if (endLoad) endLoad = Owned(owner, std::move(endLoad));

    const AssetPtr* cached = Get().Find(pathType, address);
    if (!cached) return Get().Fetch(pathType, address, std::move(endLoad));
    if (!endLoad) return;
    Log::Debug("endload {}", address);
    endLoad(*cached);
}

void AssetBundle::ReleaseTarget(eSceneType sceneType) {
    if (sceneType == eSceneType::Stage || sceneType == eSceneType::Boss || sceneType == eSceneType::Lobby) {
        Get()._assetDatas.erase(eAssetBundlePathType::InGame);
    }
}

// Taken by value, so the asset outlives the erasing even if the caller passed the cache's own
// entry. A null target drops every failed entry, which lets those loads be tried again.
void AssetBundle::Release(AssetPtr target) {
    for (auto& [type, group] : Get()._assetDatas) {
        std::erase_if(group, [&target](const auto& entry) { return entry.second == target; });
    }
}

const AssetPtr* AssetBundle::Find(eAssetBundlePathType pathType, std::string_view address) {
    const Group& group = _assetDatas[pathType];
    const auto entry = group.find(address);
    return entry == group.end() ? nullptr : &entry->second;
}

void AssetBundle::Fetch(eAssetBundlePathType pathType, const std::string& address, AssetCallback<Asset> done) {
    Log::Debug("load units {}", address);
    Assets::Get().Load(*this, address, [this, pathType, address, done = std::move(done)](AssetPtr asset) {
        // When two loads of one address overlap, the first to arrive keeps the entry; the second
        // asset is dropped and its caller gets the first one.
        const auto [entry, isNew] = _assetDatas[pathType].try_emplace(address, std::move(asset));
        if (isNew) Log::Debug("endload {}", address);
        if (done) done(entry->second);
    });
}
