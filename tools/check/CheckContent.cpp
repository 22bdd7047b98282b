/*
 * Starts the game on a scratch data folder with a log capture in place, runs frames until the
 * tables report themselves loaded, and then lets the checks log what they find.
 */
#include "check/Checks.h"
#include "engine/base/TempFolder.h"
#include "framework/Game.h"
#include "tables/TableManager.h"

std::vector<std::string> CheckContent(EngineOptions options) {
    const TempFolder data;
    options.dataFolder = data.Root();
    std::vector<std::string> faults;
    // The capture comes before the engine, so errors logged while the tables load count too.
    const Log::Capture capture([&faults](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) faults.emplace_back(line);
    });
    // Loading the tables reports the rows that are malformed; the checks need them loaded.
    Engine engine(options);
    const Game game(engine, Game::Start::ManagersOnly);
    while (!TableManager::Instance().IsUpdate()) engine.RunFrame(0);
    CheckReferences();
    CheckAssumptions();
    CheckTexts();
    CheckGradePromises();
    CheckTemplates();
    CheckScreens();
    CheckTutorials();
    CheckClips();
    return faults;
}
