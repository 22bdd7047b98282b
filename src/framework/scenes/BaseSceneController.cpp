#include "framework/scenes/BaseSceneController.h"

#include "engine/base/Math.h"
#include "engine/time/Time.h"

void SceneController::BaseSceneController::EndScene() {}
