#pragma once

#include <cstdint>

#include "engine/base/Service.h"

/// The frame clock, in seconds. Every value holds still for the length of a frame.
class Time : public Service<Time> {
public:
    /// A longer frame is cut to this, so that a stall does not make the game jump.
    static constexpr float MaxDelta = 0.1f;

    /// The length of this frame in game time.
    static float Delta() { return Get()._delta; }
    /// Game time since the start. It stands still while the application is paused.
    static double Now() { return Get()._now; }
    /// Real time since the start.
    static double Real() { return Get()._real; }
    static int64_t Frame() { return Get()._frame; }

    void BeginFrame(double realSeconds) {
        _delta = static_cast<float>(realSeconds < MaxDelta ? realSeconds : MaxDelta);
        _now += _delta;
        _real += realSeconds;
        ++_frame;
    }
    /// Lets real time pass without a frame.
    void Idle(double realSeconds) { _real += realSeconds; }

private:
    float _delta = 0;
    double _now = 0;
    double _real = 0;
    int64_t _frame = 0;
};
