#pragma once

#include <istream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Session.h"
#include "engine/base/Parse.h"
#include "ui/UIType.h"

/// The words of a line that follow its command. Double quotes keep words together.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(Trim(text)) {}

    bool AreLeft() const { return !_rest.empty(); }
    bool NextIsNumber() const;
    std::string Word();
    /// All that is left, as it is written.
    std::string Rest() { return std::string(std::exchange(_rest, {})); }

    /// A number, or a member of an enumeration by its name.
    template <class T>
    T Take() {
        const std::string word = Word();
        T value{};
        if (!Parse(std::string_view(word).substr(word.starts_with('+')), value)) {
            throw StepFailure(fmt::format("\"{}\" makes no sense here", word));
        }
        return value;
    }

private:
    std::string_view _rest;
};

/// What `look` has met while a script runs in one language.
struct Survey {
    std::set<eUIType> seen;
    std::set<std::string> faults;
};

/// Runs commands, one to a line. docs/testing.md lists them.
class Script {
public:
    explicit Script(Session& driven) : session(driven) {}

    /// A failure's message begins with the name and the line.
    void Run(std::istream& lines, const Path& name);
    void RunFile(const Path& file);
    /// A path in a script is relative to that script.
    Path Resolve(const Path& file) const { return _folder / file; }

    Session& session;
    Path pictureFolder;  // where `look` saves what it sees, if anywhere
    std::map<std::string, double> remembered;
    std::optional<Survey> survey;  // while there is one, `look` notes its faults instead of failing

private:
    void RunLine(std::string_view line);

    Path _folder;
};

/// A file of commands holds a list of these in its anonymous namespace.
struct RegisterCommand {
    using Run = void (*)(Script&, Arguments&);
    enum class Needs { RunningGame, Nothing };

    /// `name` is one word or two. The game is started for a command that needs it.
    RegisterCommand(std::string name, Run run, Needs needs = Needs::RunningGame);
};
