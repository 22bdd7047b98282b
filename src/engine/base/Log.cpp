/*
 * Sends each line to the sink of the innermost Capture, or to standard error when there is none.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Log {
namespace {

bool diagnosticsEnabled = false;
bool verboseEnabled = false;
Capture::Sink activeSink;

}  // namespace

void Write(Level level, std::string_view line) {
    if (activeSink) return activeSink(level, line);
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fputs(fmt::format("{}{}\n", level == Level::Error ? "error: " : "", line).c_str(), stderr);
}

void SetDiagnostics(bool enabled) {
    diagnosticsEnabled = enabled;
}

void SetVerbose(bool verbose) {
    verboseEnabled = verbose;
}

bool ShowsDiagnostics() {
    return diagnosticsEnabled || verboseEnabled;
}

// Goes past any capture, so the line reaches standard error before the abort.
void Fatal(std::string_view line) {
    std::fputs(fmt::format("fatal: {}\n", line).c_str(), stderr);
    std::abort();
}

Capture::Capture(Sink sink) : _outer(std::exchange(activeSink, std::move(sink))) {}

// Captures must end in the reverse order of their making, since each puts back the sink it found.
Capture::~Capture() {
    activeSink = std::move(_outer);
}

}  // namespace Log
