#pragma once

#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "engine/base/TempFolder.h"
#include "framework/Game.h"
#include "support/LogWatch.h"

/// The real game without a window, on the shipped content and a fresh data folder. A settings.json written into `data`
/// before the start overrides single settings, and `TestTables` replaces single tables after it.
class GameFixture : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    GameFixture() { options.dataFolder = data.Root(); }

    // Each start first ends the game that is running, as quitting does.

    /// Loads the entry scene. No frame has run yet.
    void StartGame(Game::Start start = Game::Start::EntryScene);
    /// Runs until the tables and every start-up manager are there. There is no scene, screen or player's record.
    void StartManagers();
    /// Runs through the title until the stage scene has loaded, as a player who has been here before.
    void StartInStage();
    void EndGame();

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// Throws, which fails the test, when that takes more than `limit` game seconds.
    void RunUntil(const std::function<bool()>& condition, double limit = 60);

    LogWatch log;
    TempFolder data;
    EngineOptions options;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Game> game;
};
