/*
 * Turns the command line into engine options and runs one script in one session. A failure in the
 * script, the start or the quit is printed and becomes the exit code.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Script.h"
#include "engine/base/TempFolder.h"
#include "engine/host/LeakCheck.h"
#include "engine/host/Window.h"

int main(int argc, char** argv) {
    // Declared before the session, so the folder is still there when the game shuts down.
    const TempFolder scratch;
    EngineOptions options{.dataFolder = scratch.Root()};
    std::string file, size = "540x960";
    Path pictureFolder;
    bool verbose = false;

    CLI::App app("Runs the game without a display, on a simulated clock, as a script says. See docs/testing.md.");
    app.add_option("script", file, "The script, or - for standard input")->required();
    app.add_option("--data-dir", options.dataFolder, "The data folder [a temporary one]")->type_name("DIR");
    app.add_option("--size", size, "The size of the window [540x960]")->type_name("WxH")->check([](const auto& text) {
        return ParseWindowSize(text) ? "" : "expected a size such as 540x960";
    });
    app.add_option("--seed", options.seed, "One seed gives one run [1]");
    app.add_option("--pictures", pictureFolder, "Save a screenshot at every look")->check(CLI::ExistingDirectory);
    app.add_flag("--verbose", verbose, "Let the diagnostic log through");
    CLI11_PARSE(app, argc, argv);
    Log::SetVerbose(verbose);
    // The check on the option has already refused sizes that do not parse.
    options.windowSize = *ParseWindowSize(size);

    try {
        Session session(options);
        Script script(session);
        script.pictureFolder = pictureFolder;
        file == "-" ? script.Run(std::cin, "<input>") : script.RunFile(file);
        // Quit here rather than left to the destructor, so that errors logged while the game
        // closes are thrown inside the try block.
        session.Quit();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    // By now the try block has destroyed the script and the session.
    LookForLeaksNow();
}
