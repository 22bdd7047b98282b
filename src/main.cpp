#include <cstdio>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/host/About.h"
#include "engine/host/DisplayLoss.h"
#include "engine/host/LeakCheck.h"
#include "engine/host/Window.h"
#include "framework/Game.h"

namespace {

Path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data == '/' ? Path(data) : Path(home ? home : ".") / ".local/share") / "scrapline";
}

/// The game, from its command line to its exit status.
int Play(int argc, char** argv) {
    EngineOptions options{.dataFolder = DefaultDataFolder(), .seed = std::random_device()(), .simulatedStart = {}};
    std::string sizeText;
    bool verbose = false;

    // Named, so that the usage reads the same however the program was started.
    CLI::App app("Scrapline: stack armed boxes on a scrap car and drive it into heaps of zombies.", "scrapline");
    app.set_version_flag("--version", fmt::format("Scrapline {}", About::Version()));
    app.add_option("--data-dir", options.dataFolder, "Where the saved game and the settings live")->type_name("DIR");
    app.add_option("--size", sizeText, "The size of the window")->type_name("WxH")->check([](const std::string& text) {
        return ParseWindowSize(text) ? "" : "expected a size such as 540x960";
    });
    app.add_flag("--verbose", verbose, "Let the diagnostic log through");
    CLI11_PARSE(app, argc, argv);
    Log::SetVerbose(verbose);

    const auto window = Window::Open("Scrapline", ParseWindowSize(sizeText).value_or(Vec2()));
    if (!window) return EXIT_FAILURE;
    options.windowSize = window->PixelSize();
    Engine engine(options);
    try {
        Game game(engine);
        window->Run();
        const auto lost = game.Quit();
        if (DisplayLoss::IsLost()) {
            // There is nowhere to show a box, and the player may never see this line: the save is what counts.
            Log::Error("{}, so the game ended. {}", DisplayLoss::What(),
                       lost.text.empty() ? "It was saved." : lost.text);
            return EXIT_FAILURE;
        }
        if (!lost.text.empty()) {
            // The notices of the game are gone by now.
            Log::Error("{}", lost.text);
            window->ShowError("Scrapline", lost.text, lost.plainText);
            return EXIT_FAILURE;
        }
    } catch (const std::runtime_error& error) {
        // A player who started the game from a menu sees no standard error.
        Log::Error("{}", error.what());
        window->ShowError("Scrapline", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = Play(argc, argv);
    LookForLeaksNow();
    return status;
}
