// Commands that check the labels of the screens, in one language or in all.

#include "drive/Screens.h"
#include "drive/Script.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "framework/options/LocalGameData.h"
#include "framework/options/OptionValues.h"
#include "ui/ScreenTable.h"
#include "ui/UIManager.h"

namespace {

/// A missing text is shown as "-" and its key.
bool ShowsMissingKey(std::string_view text) {
    // The capital after the dash tells a key from ordinary text: "-Title" counts, while "-50" and
    // "- none" do not.
    return text.size() > 2 && text[0] == '-' && std::isupper(static_cast<unsigned char>(text[1]));
}

// Takes a name for the picture, then checks each live label for a missing text or an overflow.
// Alone it throws on any fault; during a survey it only adds to the survey's results, so the
// script goes on to the other screens.
void Look(Script& script, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (!script.pictureFolder.empty()) script.session.SaveScreenshot(script.pictureFolder / (name + ".png"));
    std::set<std::string> faults;
    for (Label* label : Scene::Get().PersistentRoot().AllBelow<Label>()) {
        if (!label->IsLive() || !(ShowsMissingKey(label->Text()) || label->Overflows())) continue;
        faults.insert(fmt::format("{}: \"{}\"", label->GetNode().FullPath(), label->Text()));
    }
    if (script.survey) {
        script.survey->faults.merge(faults);
        for (const eUIType type : OpenScreens()) script.survey->seen.insert(type);
    } else if (!faults.empty()) {
        throw StepFailure(fmt::format("these labels overflow or lack their text:\n  {}", fmt::join(faults, "\n  ")));
    }
}

// Runs one script file once for each language in use and gathers the faults of all of them, so
// that one failure at the end lists everything.
void InEachLanguage(Script& script, Arguments& arguments) {
    const Path file = script.Resolve(arguments.Word());
    const Path pictures = script.pictureFolder;
    // A copy, so that the loop does not depend on game data that restarts may replace.
    const std::vector<SystemLanguage> languages = LocalGameData::Value().UseLangs;
    std::string faults;
    for (int index = 0; index < std::ssize(languages); ++index) {
        const std::string_view name = EnumName(languages[index]);
        script.session.Start();
        // SetLang takes the position in UseLangs, not the enum's value. The game is started just
        // to set it and is quit again before the script file runs.
        OptionValues::SetLang(index);
        script.session.Quit();
        if (!pictures.empty()) std::filesystem::create_directories(script.pictureFolder = pictures / name);

        // Each language begins with an empty survey, so a screen seen in one does not count for
        // the next.
        script.survey.emplace();
        script.RunFile(file);
        for (const std::string& fault : script.survey->faults) faults += fmt::format("\n  {}: {}", name, fault);
        // Each screen with an entry in the screen table has to be open during some "look" of the
        // file, or it is reported as a fault.
        for (const auto& member : EnumMembers<eUIType>) {
            if (!ScreenEntry::Find(member.value) || script.survey->seen.contains(member.value)) continue;
            faults += fmt::format("\n  {}: {} was never looked at", name, EnumName(member.value));
        }
    }
    script.survey.reset();
    script.pictureFolder = pictures;
    if (!faults.empty()) throw StepFailure("labels overflow or lack their text, or screens were left out:" + faults);
}

// Comes back only when the screen takes taps, so the next command can use it at once.
void Open(Script& script, Arguments& arguments) {
    const auto type = arguments.Take<eUIType>();
    UIManager::Instance().ActiveUI(type);
    script.session.RunUntil([type] { return TakesTaps(type); }, "it");
}

// Waits until the screen is gone, as closing may take some frames.
void Close(Script& script, Arguments& arguments) {
    const auto type = arguments.Take<eUIType>();
    UIManager::Instance().Deactive(type);
    script.session.RunUntil([type] { return !OpenScreen(type); }, "it");
}

const RegisterCommand LookCommands[] = {
    {"look", Look},
    {"languages", InEachLanguage},
    {"open", Open},
    {"close", Close},
};

}  // namespace
