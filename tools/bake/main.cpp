/*
 * Reads the content and output folders from the command line, bakes the art and then the sounds,
 * and prints the errors of both.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "ArtBaker.h"
#include "SoundBaker.h"

int main(int argc, char** argv) {
    std::filesystem::path content, out;
    CLI::App app("Turns the game's art and sound sources into the files that it loads.");
    app.add_option("--content", content, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "Where the baked files go")->required();
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> errors = BakeArt(content, out);
    // Errors in the art do not keep the sounds from being baked.
    std::ranges::move(BakeSounds(content, out), std::back_inserter(errors));
    for (const std::string& error : errors) std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
}
