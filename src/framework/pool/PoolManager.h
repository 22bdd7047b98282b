#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/time/Routine.h"
#include "framework/assets/AssetTypes.h"
#include "framework/core/Manager.h"
#include "framework/pool/PoolObject.h"

/// Keeps a battle scene's idle objects in stacks by name, hands them out again in place of new ones, and updates those
/// that are out and ask for it: bullets first, and the newest first. An update may take and end any object.
///
/// Every taking gives null, with an error in the log, when the template is missing or its root has no T. A removed
/// manager gives null and calls nothing back.
class PoolManager final : public MonoManager<PoolManager>, public IManagerUpdate {
public:
    static constexpr size_t KeptPerPool = 5;

    template <class T>
    using Done = std::type_identity_t<std::function<void(T*)>>;

    void Delete() override {}
    void UpdateManager() override;

    /// Creates `PoolTf` and switches updating on.
    void OnLoad();
    /// Trims one stack a frame to the `KeptPerPool` objects that came back first.
    Routine PoolDelete();
    /// Forgets every object, idle or not.
    void OnDeleteScene();

    /// An idle object of the template, or with `isCreate` always a new one, at scale 1. `rot` is in degrees.
    template <class T>
    T* CreateObject(const Template& source, Vec2 startPos, float rot = 0, bool isCreate = false) {
        return static_cast<T*>(Create(Finder<T>, source, startPos, rot, isCreate));
    }

    /// An object of the cached template "1.Art/`path`/`templateName`.prefab", pooled as `templateName` + `poolName`.
    /// Placing it is left to the caller. Null for an empty name.
    template <class T>
    T* CreateObject(std::string_view path, std::string_view templateName, eAssetBundlePathType pathType,
                    std::string_view poolName = {}) {
        return static_cast<T*>(Create(Finder<T>, path, templateName, pathType, poolName));
    }

    /// The same for an object that is no `PoolObject`: it is neither initialised nor updated.
    template <class T>
    T* CreateObjectMono(std::string_view path, std::string_view templateName, eAssetBundlePathType pathType,
                        std::string_view poolName = {}) {
        return static_cast<T*>(CreateMono(Finder<T>, path, templateName, pathType, poolName));
    }

    /// An idle object, at the scale that it had; null when there is none.
    template <class T>
    T* GetPoolObject(std::string_view name, Vec2 startPos, float rot = 0) {
        return static_cast<T*>(Reuse(Finder<T>, name, startPos, rot));
    }

    /// Calls `done` at once with an idle object, or else with a new one when its template is there. With `isCreate`
    /// it is always a new one. Nothing is created once `owner` is gone.
    template <class T>
    void AsyncCreateObject(const Object& owner, std::string_view path, std::string_view templateName, Vec2 startPos,
                           eAssetBundlePathType pathType, Done<T> done, bool isCreate = false) {
        AsyncCreate(Finder<T>, owner, path, templateName, startPos, pathType, isCreate, [done](PoolObject* object) {
            if (done) done(static_cast<T*>(object));
        });
    }

    template <class T>
    void AsyncCreateObject(const Object& owner, std::string_view path, std::string_view templateName,
                           eAssetBundlePathType pathType, Done<T> done) {
        AsyncCreateObject<T>(owner, path, templateName, Vec2(), pathType, std::move(done));
    }

    /// Takes an object back. One that is in the pool already is left alone.
    void OnAddPool(IPoolObject* pool);

    /// Plays the level-up effect on a node of a screen.
    void CreateLevelupUI(Node& parentTf);

    size_t IdleCount(std::string_view name) const;

    Handle<Node> PoolTf;  // the parent of the pooled objects, unless their users move them

private:
    /// Gives a node's component of the kind that a caller asks for.
    using Find = IPoolObject* (*)(const Node&);
    using Actives = std::vector<TargetHandle<PoolObject>>;

    template <class T>
    static IPoolObject* Finder(const Node& node) {
        return node.Get<T>();
    }

    PoolObject* Create(Find find, const Template& source, Vec2 startPos, float rot, bool isCreate);
    PoolObject* Create(Find find, std::string_view path, std::string_view templateName, eAssetBundlePathType pathType,
                       std::string_view poolName);
    IPoolObject* CreateMono(Find find, std::string_view path, std::string_view templateName,
                            eAssetBundlePathType pathType, std::string_view poolName);
    PoolObject* Reuse(Find find, std::string_view name, Vec2 startPos, float rot);
    void AsyncCreate(Find find, const Object& owner, std::string_view path, std::string_view templateName,
                     Vec2 startPos, eAssetBundlePathType pathType, bool isCreate, Done<PoolObject> done);

    IPoolObject* Pop(Find find, std::string_view name);
    IPoolObject* Instantiate(Find find, const Template* source, std::string name);
    void Activate(PoolObject& object);
    static void Update(Actives& actives);

    std::map<std::string, std::vector<Handle<Node>>, std::less<>> _poolDic;
    Actives _actives;  // an entry goes empty when its object is returned
    Actives _bulletActives;
};
