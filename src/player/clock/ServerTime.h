#pragma once

#include "engine/time/Routine.h"
#include "player/clock/DateTime.h"

/// The clock of every rule. It is set from the Date header of the address in the setting `time_url`, and then runs on
/// with the engine's real time. A day ends at midnight UTC.
class ServerTime {
public:
    static constexpr std::chrono::seconds ConnectTimeLimit{5};

    /// Sets the clock. Afterwards `IsConnectTime` tells whether the time came from the network. If it did not, the
    /// clock runs from the device's time; after a time-out, a clock that was already running just runs on.
    static Routine Connect();
    static bool IsConnectTime();

    static DateTime UtcNow();
    /// Real seconds since start-up.
    static double RunTime();

    /// Whether the daily boundary has passed. It stays so until `NextDay`, even across a `Connect`.
    static bool IsEndToday();
    static TimeSpan NextDayRemainTime();
    /// Moves the boundary to the coming midnight.
    static void NextDay();

    static DateTime PauseTime();
    static void SetPauseTime(DateTime time);

    /// Back to the unset clock with which a game starts.
    static void Reset();
};
