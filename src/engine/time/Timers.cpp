/*
 * Keeps delayed calls in a list and fires those that are due. Cancelling or spending a timer only
 * empties its owner, and Fire removes such timers after its walk, so a call may cancel or add
 * timers, itself included, while the list is being walked.
 */
#include "engine/time/Timers.h"

#include <algorithm>

#include "engine/time/Time.h"

void Timers::After(const Object& owner, std::string name, float delay, Call call) {
    Get()._timers.push_back(
        {owner.GetLife(), std::move(name), std::move(call), Time::Frame(), Time::Now() + delay, -1});
}

void Timers::Repeat(const Object& owner, std::string name, float delay, float period, Call call) {
    After(owner, std::move(name), delay, std::move(call));
    // A negative period would mark a single call, so it is raised to 0, which fires every frame.
    Get()._timers.back().period = std::max(period, 0.0f);
}

void Timers::Cancel(const Object& owner, std::string_view name) {
    for (Timer& timer : Get()._timers) {
        if (timer.owner == owner.GetLife() && timer.name == name) timer.owner = {};
    }
}

void Timers::CancelAll(const Object& owner) {
    for (Timer& timer : Get()._timers) {
        if (timer.owner == owner.GetLife()) timer.owner = {};
    }
}

bool Timers::IsPending(const Object& owner, std::string_view name) {
    return std::ranges::any_of(
        Get()._timers, [&](const Timer& timer) { return timer.owner == owner.GetLife() && timer.name == name; });
}

void Timers::Fire() {
    for (Timer& timer : _timers) {
        if (!timer.owner.IsAlive() || timer.scheduledFrame == Time::Frame() || timer.due > Time::Now()) continue;
        if (timer.period < 0) {
            // Emptied before the call, so the call can schedule the same name again and IsPending
            // sees only the new timer.
            timer.owner = {};
        } else {
            // Missed periods are dropped: due at 1.0 with period 0.1, a timer fired at 1.5 is next
            // due at 1.5, not 1.1.
            timer.due = std::max(timer.due + timer.period, Time::Now());
        }
        timer.call();
    }
    _timers.remove_if([](const Timer& timer) { return !timer.owner.IsAlive(); });
}
