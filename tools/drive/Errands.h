#pragma once

#include <deque>
#include <set>
#include <string>

#include "ui/UIType.h"

/// One tap of an errand.
struct RouteStep {
    eUIType screen;
    std::string path;
};

using Route = std::deque<RouteStep>;

/// What a plain player sees to between two battles, apart from the car: free claims, enchants, levels and clips.
class Errands {
public:
    /// The taps of the next errand that is due, starting from the lobby's battle tab. Empty when there is none.
    Route Next();
    /// Each errand is tried once between two battles, so one that the game refuses cannot hold the player up.
    void Reset() { _tried.clear(); }

private:
    bool IsUntried(std::string errand) { return _tried.insert(std::move(errand)).second; }

    std::set<std::string> _tried;
};
