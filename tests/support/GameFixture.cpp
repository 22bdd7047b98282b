/*
 * Starts the game to a chosen depth and steps it in fixed frames. Each start goes through
 * `StartGame`, which ends the previous game and engine, and the deeper starts then run frames
 * until a condition on the game's managers holds.
 */
#include "support/GameFixture.h"

#include <stdexcept>

#include "battle/flow/PlayManager.h"
#include "framework/core/Core.h"
#include "framework/scenes/SceneLoadManager.h"
#include "player/UserDataManager.h"
#include "services/NotificationController.h"

void GameFixture::StartGame(Game::Start start) {
    EndGame();
    engine = std::make_unique<Engine>(options);
    game = std::make_unique<Game>(*engine, start);
}

void GameFixture::StartManagers() {
    StartGame(Game::Start::ManagersOnly);
    RunUntil(PlayManager::IsLoad);
}

void GameFixture::StartInStage() {
    // A record and the consent are what let the entry scene pass without a tap.
    StartManagers();
    UserDataManager::Instance().SetIsGDPR(true);
    UserDataManager::Instance().ReloadUserData();
    UserDataManager::Instance().OnSave(false, 0);

    // The remote notice, once seen, does not open over the lobby.
    bool isConnected = false;
    Core::Instance().ConnectNetwork(false, false, [&] { isConnected = true; });
    RunUntil([&] { return isConnected; });
    // This goes through the record, so it has to follow the load and save above.
    UserDataManager::Instance().NotifiCtr->SetIsShow(false);

    // This second start builds a new game, which finds the record saved by the first in the same
    // data folder.
    StartGame();
    RunUntil([] {
        const SceneLoadManager& scenes = SceneLoadManager::Instance();
        return scenes.CurSceneType == eSceneType::Stage && !scenes.IsChangeScene;
    });
}

void GameFixture::EndGame() {
    // The game was built on a reference to the engine, so it has to go first.
    game.reset();
    engine.reset();
}

void GameFixture::RunFrames(int count) {
    while (count-- > 0) engine->RunFrame(FrameSeconds);
}

void GameFixture::RunFor(double seconds) {
    // 0.3 seconds make 18 frames; rounding keeps an inexact quotient from losing one.
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

void GameFixture::RunUntil(const std::function<bool()>& condition, double limit) {
    // The condition is checked before the first frame, so one that already holds runs none.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > limit) throw std::runtime_error("the game never got there\n" + log.TakeErrors());
        RunFrames();
    }
}
