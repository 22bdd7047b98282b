#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The log, written to standard error. Main thread only.
namespace Log {

enum class Level { Debug, Notice, Error };

void Write(Level level, std::string_view line);

/// Diagnostic lines are shown while the program's own switch or the user's (`--verbose`) is on. Both start off.
void SetDiagnostics(bool enabled);
void SetVerbose(bool verbose);
bool ShowsDiagnostics();

/// A diagnostic line.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (ShowsDiagnostics()) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
/// Something the user should know that is no fault of the program.
template <class... Args>
void Notice(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Notice, fmt::format(format, std::forward<Args>(args)...));
}
/// A failure that the program survives. Tests and tools treat it as fatal unless they expect it.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a broken invariant and aborts.
[[noreturn]] void Fatal(std::string_view line);

/// While it lives, the innermost capture receives every line in place of standard error.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Capture(Sink sink);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Sink _outer;
};

}  // namespace Log
