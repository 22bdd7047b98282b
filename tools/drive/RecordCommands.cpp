// Commands that read the player's record, and that prepare one.

#include <nlohmann/json.hpp>

#include "drive/Screens.h"
#include "drive/Script.h"
#include "framework/Game.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "player/UserDataManager.h"
#include "player/record/UserDatas.h"

namespace {

using Json = nlohmann::ordered_json;
using enum RegisterCommand::Needs;

// The JSON is a copy made by way of the storage form, so changing it leaves the running game as it
// is.
Json CurrentRecord() {
    if (!UserDataManager::IsLoad() || !UserDataManager::Instance().UserData) throw StepFailure("no record is loaded");
    return Json::parse(Stored::ToJson(UserDataManager::Instance().UserData->ForStorage()));
}

/// One step of a path: a member's name, a list's index, "+" for a new last entry, or "Member=value" for the first entry
/// that has it.
Json& Step(Json& from, std::string_view step, bool mayAdd) {
    const size_t equals = step.find('=');
    if (from.is_array() && equals != step.npos) {
        // The value is read as JSON: "Id=3" looks for the number 3, and a text has to carry its
        // own quotes.
        const Json wanted = Json::parse(step.substr(equals + 1));
        for (Json& entry : from) {
            // An entry without the member counts as having null there, so "Member=null" finds it
            // too.
            if (entry.is_object() && entry.value(std::string(step.substr(0, equals)), Json()) == wanted) return entry;
        }
    } else if (int index = 0; from.is_array() && Parse(step, index) && index >= 0 && index < std::ssize(from)) {
        return from[index];
    } else if (from.is_array() && step == "+" && mayAdd) {
        // The new entry is null until a value is assigned, so "+" has to be the last step: a null
        // is neither a list nor an object to a step after it.
        return from.emplace_back();
    } else if (from.is_object() && (mayAdd || from.contains(step))) {
        // With mayAdd, a missing member is created here as null; without it, the condition above
        // has made sure that the member exists.
        return from[std::string(step)];
    }
    throw StepFailure(fmt::format("there is no {} in {:.300}", step, from.dump()));
}

// The result is a place inside the record, so the record has to outlive it, and assigning to it
// changes the record.
Json& Follow(Json& record, std::string_view path, bool mayAdd) {
    Json* at = &record;
    for (std::string_view step : Split(path, ".")) at = &Step(*at, step, mayAdd);
    return *at;
}

/// A path may end in ".size".
Json ValueAt(std::string_view path) {
    constexpr std::string_view Size = ".size";
    Json record = CurrentRecord();
    // "Items.size" has 10 characters and the ending 5, which leaves "Items". The library gives a
    // null the size 0 and a plain number or text the size 1.
    if (path.ends_with(Size)) return Follow(record, path.substr(0, path.size() - Size.size()), false).size();
    return Follow(record, path, false);
}

/// A remembered number, "$gold", or a number.
double Term(const Script& script, std::string_view text) {
    if (!text.starts_with('$')) return Arguments(text).Take<double>();
    const auto remembered = script.remembered.find(std::string(text.substr(1)));
    if (remembered == script.remembered.end()) throw StepFailure(fmt::format("nothing is remembered as {}", text));
    return remembered->second;
}

/// JSON, or a sum that begins with a remembered number: "$gold", "$gold-120", "$gold+$earned+1".
Json Expected(const Script& script, const std::string& text) {
    if (!text.starts_with('$')) return Json::parse(text);
    double sum = 0;
    for (size_t start = 0; start < text.size();) {
        // The search begins one past the start so that a term's own sign does not end it.
        // "$gold-120" is cut into "$gold" and "-120"; with 500 remembered the sum is 380.
        const size_t end = std::min(text.find_first_of("+-", start + 1), text.size());
        std::string_view term = std::string_view(text).substr(start, end - start);
        const double sign = term.starts_with('-') ? -1 : 1;
        if (term.starts_with('+') || term.starts_with('-')) term.remove_prefix(1);
        sum += sign * Term(script, term);
        start = end;
    }
    // A double still equals a whole number of the record, since the library compares numbers by
    // value.
    return sum;
}

void ExpectRecord(Script& script, Arguments& arguments) {
    const Json value = ValueAt(arguments.Word());
    const std::string relation = arguments.Word();
    const Json expected = Expected(script, arguments.Rest());
    // All six are worked out first and one is then looked up. Values of different kinds are
    // ordered by their kind, so "<" says something useful just between two of the same kind.
    const std::map<std::string, bool> holds = {{"==", value == expected}, {"!=", value != expected},
                                               {"<", value < expected},   {"<=", value <= expected},
                                               {">", value > expected},   {">=", value >= expected}};
    if (!holds.contains(relation)) throw StepFailure("expected one of == != < <= > >=");
    if (!holds.at(relation)) throw StepFailure(fmt::format("it is {}, against {}", value.dump(), expected.dump()));
}

/// A number of the record, or the number that a node of a screen shows.
void Remember(Script& script, Arguments& arguments) {
    const std::string name = arguments.Word();
    // Reads from a copy, so the word is still there for ValueAt if it names no screen. A screen's
    // name wins over a record member of the same name.
    if (const auto screen = EnumFromName<eUIType>(Arguments(arguments).Word())) {
        arguments.Word();
        const std::string text = TextOf(NodeOf(*screen, arguments.Word()));
        double shown = 0;
        if (!Parse(text, shown)) throw StepFailure(fmt::format("it reads \"{}\", which is no number", text));
        script.remembered[name] = shown;
        return;
    }
    // A text at this place makes get throw, which Script::Run reports along with the line.
    script.remembered[name] = ValueAt(arguments.Word()).get<double>();
}

void Print(Script&, Arguments& arguments) {
    fmt::print("{}\n", ValueAt(arguments.Rest()).dump());
}

// Works on the stored record with the session shut down, using an engine and managers of its own
// that last until the function returns.
void Patch(Script& script, Arguments& arguments) {
    script.session.Quit();
    Engine engine(script.session.Options());
    const Game game(engine, Game::Start::ManagersOnly);
    const auto stored = PlayerPrefsExt::GetObject(PlayerPrefsExt::GameData, std::shared_ptr<UserDatas>());
    if (!stored) throw StepFailure("no record has been stored yet");

    Json record = Json::parse(Stored::ToJson(stored));
    // Members missing on the way are added, but a new one is null, so a path can add no more than
    // its last step.
    Json& member = Follow(record, arguments.Word(), true);
    // Assigns through the reference into the record, which is how the change gets into the dump
    // below.
    member = Json::parse(arguments.Rest());
    PlayerPrefsExt::SetObject(PlayerPrefsExt::GameData, Stored::FromJson<std::shared_ptr<UserDatas>>(record.dump()));
}

void SetPreference(Script& script, Arguments& arguments) {
    script.session.Quit();
    // The preferences are opened straight from the data folder, with no engine or game around
    // them.
    PreferenceStore preferences(script.session.Options().dataFolder);
    const std::string key = arguments.Word();
    // What reads as a number is stored as an integer, anything else as text up to the end of the
    // line.
    arguments.NextIsNumber() ? preferences.SetInt(key, arguments.Take<int>())
                             : preferences.SetString(key, arguments.Rest());
}

void SetFlags(Script& script, Arguments& arguments) {
    script.session.Quit();
    Engine engine(script.session.Options());
    const Game game(engine, Game::Start::ManagersOnly);
    const std::string keys = arguments.Rest();
    for (const std::string_view key : Split(keys, " ")) PlayerPrefsExt::SetObject(key, true);
}

// Those marked Nothing quit the session themselves; without the mark, RunLine would start the game
// just for them to end it.
const RegisterCommand RecordCommands[] = {
    {"record", Print},         {"expect record", ExpectRecord},        {"remember", Remember},
    {"patch", Patch, Nothing}, {"preference", SetPreference, Nothing}, {"flag", SetFlags, Nothing},
};

}  // namespace
