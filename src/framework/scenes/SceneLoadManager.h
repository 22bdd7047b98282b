#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Manager.h"
#include "framework/scenes/BaseSceneController.h"

/// Runs every change of scene behind a loading screen. Stages and boss fights share the scene "Main" and the lobby is
/// a set of screens over it, so most changes reload "Main" by way of the empty scene "Temp".
class SceneLoadManager final : public MonoManager<SceneLoadManager> {
public:
    using Loader = SceneController::BaseSceneController;

    void Delete() override {}

    /// Runs the entry loader in the scene that is already there.
    void StartSceneLoad();

    /// Changes to a stage or a boss fight. A request made during a change is dropped.
    void LoadScene(eSceneType sceneType, bool isTempScene, std::string_view param = {});
    /// Replaces the scene's nodes, unless the scene of that name is the current one.
    static Routine LoadScene(std::string sceneName);

    /// Null, with an error, for a kind that has no loader.
    static std::shared_ptr<Loader> CreateSceneLoader(eSceneType sceneType, std::string_view param);

    template <class T>
    T* GetCurScene() const {
        return dynamic_cast<T*>(CurScene.get());
    }

    bool IsChangeScene = false;
    std::shared_ptr<Loader> CurScene;  // during a change, the incoming scene's
    /// During a change it names the old scene until that is gone.
    eSceneType CurSceneType = eSceneType::None;

private:
    Routine StartLoadScene();
    Routine CoroutineLoadScene(std::shared_ptr<Loader> loader, bool isTempScene);
};
