#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

/// Collects the log. A logged error fails the test unless the test takes it.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// The lines logged since the last call, one per line.
    std::string TakeErrors();
    std::string TakeOtherLines();

private:
    std::string _errors;
    std::string _otherLines;
    Log::Capture _capture;
};
