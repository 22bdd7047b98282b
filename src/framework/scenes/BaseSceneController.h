#pragma once

#include <string>

#include "engine/time/Routine.h"
#include "framework/scenes/SceneType.h"

enum class LoadingState { None, Stage, Lobby, LoadStage };

namespace SceneController {

/// Builds and tears down one kind of scene. `SceneLoadManager` runs `PreLoad`, `Load` and `EndLoad` in this order, each
/// with the kind of the scene that was left, and then calls `EndScene`.
class BaseSceneController : public Object {
public:
    virtual eSceneType SceneType() const = 0;
    virtual LoadingState LoadingType() const = 0;
    /// The template under content/templates/scenes.
    virtual std::string SceneName() const = 0;

    /// Before the scene's managers and nodes exist.
    virtual Routine PreLoad(eSceneType prevSceneType) = 0;
    virtual Routine Load(eSceneType prevSceneType) = 0;
    virtual Routine EndLoad(eSceneType prevSceneType) = 0;
    virtual Routine DeleteScene() = 0;

    /// The scene is fully built.
    virtual void EndScene();
};

}  // namespace SceneController
