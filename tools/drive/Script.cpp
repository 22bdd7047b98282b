/*
 * Runs a script line by line: the first word or two pick a command from a shared table, and the
 * command must use up the words that follow. The table is filled by RegisterCommand objects as
 * they are constructed. A failure inside an included file gains a file and line at each level on
 * its way out.
 */
#include "drive/Script.h"

#include <fstream>

namespace {

struct Command {
    RegisterCommand::Run run;
    RegisterCommand::Needs needs;
};

std::map<std::string, Command>& Commands() {
    // Built at first use, since registering objects in other sources may be constructed before
    // this one's.
    static std::map<std::string, Command> commands;
    return commands;
}

}  // namespace

RegisterCommand::RegisterCommand(std::string name, Run run, Needs needs) {
    Commands()[std::move(name)] = {run, needs};
}

bool Arguments::NextIsNumber() const {
    double number = 0;
    return AreLeft() && Parse(Arguments(*this).Word(), number);
}

std::string Arguments::Word() {
    if (!AreLeft()) throw StepFailure("an argument is missing");
    const bool quoted = _rest.starts_with('"');
    _rest.remove_prefix(quoted);
    // For "a b" in quotes followed by c, the word is a b; the 1 added below skips the closing
    // quote, and the rest is c. At the end of the line, min keeps the cut within the text.
    const std::string word(_rest.substr(0, _rest.find(quoted ? '"' : ' ')));
    _rest = Trim(_rest.substr(std::min(word.size() + 1, _rest.size())));
    return word;
}

void Script::RunFile(const Path& file) {
    std::ifstream lines(file);
    if (!lines) throw StepFailure("cannot read " + file.string());
    const Path outerFolder = std::exchange(_folder, file.parent_path());
    Run(lines, file);
    _folder = outerFolder;
}

void Script::Run(std::istream& lines, const Path& name) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            RunLine(Trim(line));
        } catch (const std::exception& failure) {
            throw StepFailure(fmt::format("{}:{}: {}: {}", name.string(), number, line, failure.what()));
        }
    }
}

void Script::RunLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    Arguments arguments(line);
    std::string name = arguments.Word();
    // The longer name wins, so "play boss 3" runs "play boss" although "play" exists too.
    if (arguments.AreLeft() && Commands().contains(name + " " + Arguments(arguments).Word())) {
        name += " " + arguments.Word();
    }
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw StepFailure("there is no such command");

    if (command->second.needs == RegisterCommand::Needs::RunningGame) session.Start();
    command->second.run(*this, arguments);
    if (arguments.AreLeft()) throw StepFailure("too many arguments");
    session.CheckLog();
}
