/*
 * Turns the command line into a PreviewOptions, has RenderPreview draw it and writes the resulting
 * sheet as a PNG. Parsing fills the options in place, so the defaults in the struct hold for
 * whatever is not given. Log lines go to stderr, and an error among them makes the exit code 1
 * even if a sheet was written.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "Preview.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"

namespace {

constexpr float MaxSide = 4096;

/// An option that is written as in templates, or with an "x" or a comma between its numbers.
template <class T>
void AddValue(CLI::App& app, const std::string& name, T& value, const std::string& help) {
    // Runs during the parse and writes through the reference, so the value has to outlive that.
    // "540x960" becomes "540 960" before Parse sees it.
    const auto read = [&value, name](std::string text) {
        std::ranges::replace_if(
            text, [](char c) { return c == 'x' || c == ','; }, ' ');
        if (!Parse(text, value)) throw CLI::ConversionError(name, text);
    };
    app.add_option_function<std::string>(name, read, help);
}

}  // namespace

int main(int argc, char** argv) {
    PreviewOptions options;
    std::string out = "preview.png";
    CLI::App app("Draws templates, rigs or sprites to a PNG, side by side in the world or stacked on a canvas.");
    app.add_option("subjects", options.subjects, "Names of templates, rigs or sprites")->required();
    app.add_option("-o,--out", out, "The PNG to write")->capture_default_str();
    // Defaults in brackets are typed by hand and have to follow PreviewOptions.
    AddValue(app, "--size", options.size, "WxH of a frame [540x960]");
    AddValue(app, "--background", options.background, "#rrggbb");
    app.add_option("--zoom", options.zoom, "Pixels to an art pixel in the world [1]")->check(CLI::Range(0.01, 100.0));
    AddValue(app, "--center", options.center, "X,Y of the world in the middle of the frame [0,1]");
    app.add_option("--spacing", options.spacing, "Units between the subjects")->capture_default_str();
    AddValue(app, "--velocity", options.velocity, "X,Y at which the subjects and the camera move");
    app.add_flag("--canvas", options.onCanvas, "Put the subjects on a canvas");
    // Takes one name per flag, or the subjects after it would be swallowed as more names; repeat
    // the flag for more.
    app.add_option("--show", options.shown, "Activate the node of this name")->allow_extra_args(false);
    app.add_option("--hide", options.hidden, "Deactivate the node of this name")->allow_extra_args(false);
    app.add_option("--trigger", options.triggers, "Set this trigger on every animator")->allow_extra_args(false);
    app.add_option("--time", options.time, "Seconds to play before the first frame")->check(CLI::NonNegativeNumber);
    app.add_option("--frames", options.frames, "Frames on a contact sheet")->check(CLI::Range(1, 100));
    app.add_option("--step", options.step, "Seconds between them [0.1]")->check(CLI::NonNegativeNumber);
    app.add_option("--columns", options.columns, "Frames in a row of the sheet");
    CLI11_PARSE(app, argc, argv);
    // Clamping changes a size with either side outside 2 to 4096: 5000x960 becomes 4096x960,
    // differs and is refused. This bounds one frame, not the sheet.
    if (glm::clamp(options.size, 2.0f, MaxSide) != options.size) {
        return app.exit(CLI::ValidationError("--size", "is out of range"));
    }

    bool hasFailed = false;
    // Stays alive until main returns, so that a failed save below also counts.
    const Log::Capture capture([&](Log::Level level, std::string_view line) {
        hasFailed |= level == Log::Level::Error;
        std::cerr << line << '\n';
    });
    const std::optional<Screenshot> sheet = RenderPreview(options);
    if (sheet && !sheet->SavePng(out)) Log::Error("{}: cannot be written", out);
    return sheet && !hasFailed ? 0 : 1;
}
