/*
 * Logs the scene kind with the real time rounded up to fives: 12.3 gives 15.
 */
#include "framework/scenes/BaseSceneController.h"

#include "engine/base/Math.h"
#include "engine/time/Time.h"
#include "services/MyAnalytics.h"

void SceneController::BaseSceneController::EndScene() {
    MyAnalytics::Log(fmt::format("EndLoad_{}_{}", EnumName(SceneType()), CeilToInt(Time::Real() / 5) * 5));
}
