/*
 * Runs the content checks, prints the faults to the error stream and a summary to standard output,
 * and exits with failure if there are any.
 */
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "check/Checks.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
    EngineOptions options;
    CLI::App app("Checks the game's content, and names the file and line of each fault.");
    app.add_option("--content", options.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    // This returns from main by itself on --help or bad arguments.
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::string> faults = CheckContent(options);
    for (const std::string& fault : faults) std::cerr << fault << '\n';
    std::cout << (faults.empty() ? "The content is sound.\n" : fmt::format("{} faults.\n", faults.size()));
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
