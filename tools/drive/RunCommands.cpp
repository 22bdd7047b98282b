// Commands about the run itself: time, the application's life, the keyboard and the data folder.

#include <nlohmann/json.hpp>

#include "drive/Script.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"

namespace {

using enum RegisterCommand::Needs;

// The frame gives the game a chance to handle the key before the next command runs.
void Press(Script& script, Input::Event key) {
    Input::Get().Post(std::move(key));
    script.session.RunFrame();
}

void SetSetting(Script& script, Arguments& arguments) {
    const Path file = script.session.Options().dataFolder / "settings.json";
    // A missing file counts as an empty object, so the first setting creates it. A file that is
    // not JSON makes parse throw and is left as it was.
    auto settings = nlohmann::json::parse(ReadFile(file).value_or("{}"));
    const std::string key = arguments.Word();
    // The value is JSON, so a text needs its quotes. The other settings are written back
    // unchanged.
    settings[key] = nlohmann::json::parse(arguments.Rest());
    if (const auto error = WriteFileAtomically(file, settings.dump(2))) throw StepFailure(error.message());
}

void WriteDataFile(Script& script, Arguments& arguments) {
    const Path file = script.session.Options().dataFolder / arguments.Word();
    // The contents are the rest of the line after the file's name, so they may hold spaces.
    if (const auto error = WriteFileAtomically(file, arguments.Rest())) throw StepFailure(error.message());
}

void Repeat(Script& script, Arguments& arguments) {
    const int times = arguments.Take<int>();
    const Path file = script.Resolve(arguments.Word());
    // Zero or a negative number runs nothing.
    for (int i = 0; i < times; ++i) script.RunFile(file);
}

void Restart(Script& script, Arguments&) {
    script.session.Quit();
    script.session.Start();
}

// Nothing keeps RunLine from starting the game first, so "expect error" can stand ahead of the
// start, and "quit" does not start a game to end it. For "include" and "repeat", the lines of the
// file decide for themselves whether the game is needed.
const RegisterCommand RunCommands[] = {
    {"wait", [](Script& script, Arguments& arguments) { script.session.RunFor(arguments.Take<double>()); }},
    {"clock", [](Script& script, Arguments& arguments) { script.session.Skip(arguments.Take<double>()); }, Nothing},
    {"pause", [](Script&, Arguments&) { Host::Get().SetPaused(true); }},
    {"resume", [](Script&, Arguments&) { Host::Get().SetPaused(false); }},
    {"quit", [](Script& script, Arguments&) { script.session.Quit(); }, Nothing},
    {"restart", Restart, Nothing},
    {"back", [](Script& script, Arguments&) { Press(script, {Input::Kind::Back}); }},
    {"type", [](Script& script, Arguments& text) { Press(script, {.kind = Input::Kind::Text, .text = text.Rest()}); }},
    {"shot", [](Script& script, Arguments& arguments) { script.session.SaveScreenshot(arguments.Word()); }},
    {"expect error", [](Script& script, Arguments& text) { script.session.AllowError(text.Rest()); }, Nothing},
    {"include", [](Script& script, Arguments& file) { script.RunFile(script.Resolve(file.Word())); }, Nothing},
    {"repeat", Repeat, Nothing},
    {"setting", SetSetting, Nothing},
    {"file", WriteDataFile, Nothing},
};

}  // namespace
