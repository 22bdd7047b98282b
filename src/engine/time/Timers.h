#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/Service.h"

/// Delayed calls in game time. A call is dropped with its owner, but fires whether or not the owner is active. It never
/// fires in the frame that scheduled it, and at most once a frame. A name serves only to cancel it.
class Timers : public Service<Timers> {
public:
    using Call = std::function<void()>;

    static void After(const Object& owner, float delay, Call call) { After(owner, {}, delay, std::move(call)); }
    static void After(const Object& owner, std::string name, float delay, Call call);
    static void Repeat(const Object& owner, std::string name, float delay, float period, Call call);
    static void Cancel(const Object& owner, std::string_view name);
    static void CancelAll(const Object& owner);
    static bool IsPending(const Object& owner, std::string_view name);

    void Fire();
    void Clear() { _timers.clear(); }

private:
    struct Timer {
        Life owner;  // empty once cancelled or spent
        std::string name;
        Call call;
        int64_t scheduledFrame;
        double due;
        float period;  // negative for a single call
    };

    std::list<Timer> _timers;
};
