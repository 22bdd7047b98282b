/*
 * Sorts log lines into errors and the rest as they arrive, and checks on destruction that no error
 * was left untaken.
 */
#include "support/LogWatch.h"

#include <utility>

#include <gtest/gtest.h>

LogWatch::LogWatch()
    : _capture([this](Log::Level level, std::string_view line) {
          (level == Log::Level::Error ? _errors : _otherLines).append(line).push_back('\n');
      }) {}

LogWatch::~LogWatch() {
    EXPECT_TRUE(_errors.empty()) << "unexpected errors were logged:\n" << _errors;
}

std::string LogWatch::TakeErrors() {
    // The exchange leaves the buffer empty, which is what the destructor checks.
    return std::exchange(_errors, {});
}

std::string LogWatch::TakeOtherLines() {
    return std::exchange(_otherLines, {});
}
