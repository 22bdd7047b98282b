#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/time/Routine.h"
#include "framework/core/Manager.h"
#include "framework/core/MonoSingleton.h"
#include "framework/scenes/SceneType.h"
#include "framework/storage/RecoveryNotice.h"
#include "framework/storage/SaveFailureNotice.h"

class MyAnalytics;

/// The one object that lives for the whole run. It owns the managers, at most one of each type, creates them in a
/// fixed order and drives them each frame; it saves on pause and quit, tells the player when saving fails, and runs the
/// network start.
class Core final : public MonoSingleton<Core> {
public:
    static constexpr const char* TypeName = "Core";

    ~Core() override;

    /// Creates the start-up managers and, once the tables have loaded, starts the entry scene. When the current scene
    /// is another one (a tool's or a test's) it stops with the managers.
    void Init() override;

    /// Registers, initialises and lists a manager. Nothing happens when a T is registered already.
    template <class T>
    void CreateDataManager() {
        if (!T::IsLoad()) Register(std::make_unique<T>());
    }

    /// The same for a manager with a node; null when a T is registered already.
    template <class T>
    T* CreateMonoManager() {
        if (T::IsLoad()) return nullptr;
        auto manager = std::make_unique<T>();
        T* created = manager.get();
        created->ManagerNode::_node = GetNode().AddChild(NameOf(typeid(T)));
        Register(std::move(manager));
        return created;
    }

    /// Unlists, removes and unregisters a manager. Nothing happens when no T is registered.
    template <class T>
    void DeleteManager() {
        Unregister(typeid(T));
    }

    static bool IsManager(std::type_index type);

    /// Creates the managers that live as long as a battle scene.
    Routine LoadSceneManagers(eSceneType sceneType);
    void UnLoadSceneManagers(eSceneType prevScene);

    /// Signs in, reads the network time and the remote configuration, and with `isVersion` checks for an update.
    /// `done` is called even when the network cannot be reached, but never while an update is forced. Wrap a `done`
    /// that names a shorter-lived object in `Owned`.
    void ConnectNetwork(bool isOpenUI, bool isVersion, std::function<void()> done = nullptr);

    static bool IsAppleReview() { return false; }

    std::shared_ptr<MyAnalytics> Analytics;  // from `Init` until the core is destroyed

private:
    template <class Callee>
    struct Listed {
        IManager* manager;
        Callee* callee;
    };
    using Managers = std::vector<std::unique_ptr<IManager>>;

    static std::string NameOf(const std::type_info& type);

    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();

    void Register(std::unique_ptr<IManager> manager);
    void Unregister(std::type_index type);
    void RemoveAllManagers();

    Routine LoadManager();
    Routine RunNetworkStart(bool isOpenUI, bool isVersion, std::function<void()> done);

    Managers _managers;  // the registry, in order of creation
    Managers _removed;   // still named by their `Instance`
    Managers _replaced;  // freed in the next frame, when none of their operations can be running
    std::vector<Listed<IManagerUpdate>> _updateList;
    std::vector<Listed<IManagerLateUpdate>> _lateUpdateList;
    std::optional<SaveFailureNotice> _saveFailureNotice;  // from `Init`
    std::optional<RecoveryNotice> _recoveryNotice;        // from `Init`
};
