#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

/// One way in which text from outside reaches the game. Whatever the text, `Run` must return: it may log errors, but a
/// crash, a hang or an exception is a fault. Only one target can exist at a time, since most of them run a game.
class FuzzTarget {
public:
    static std::vector<std::string> Names();
    /// `name` is one of `Names`.
    static std::unique_ptr<FuzzTarget> Make(const std::string& name);

    virtual ~FuzzTarget() = default;

    /// Valid inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;
    /// Says whether the game accepted the input.
    virtual bool Run(const std::string& input) = 0;

private:
    Log::Capture _silence{[](Log::Level, std::string_view) {}};
};
