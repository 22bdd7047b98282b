#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "check/Checks.h"
#include "engine/base/TempFolder.h"
#include "framework/Game.h"
#include "tables/TableManager.h"

int main(int argc, char** argv) {
    const TempFolder data;
    EngineOptions options{.dataFolder = data.Root()};
    CLI::App app("Checks the game's content, and names the file and line of each fault.");
    app.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    int faults = 0;
    const Log::Capture capture([&faults](Log::Level level, std::string_view line) {
        faults += level == Log::Level::Error;
        std::cerr << line << '\n';
    });
    Engine engine(options);
    const Game game(engine, Game::Start::ManagersOnly);
    while (!TableManager::Instance().IsUpdate()) engine.RunFrame(0);
    CheckContent();

    std::cout << (faults == 0 ? "The content is sound.\n" : fmt::format("{} faults.\n", faults));
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
