/*
 * Keeps one process-wide clock as a base moment plus the engine's real time, so one
 * synchronisation serves all later reads. Connect obtains network time, or falls back on the
 * device's, and hands it to SetClock, which also decides whether the daily boundary may move.
 * Apart from that and Reset, only NextDay moves the boundary, so IsEndToday keeps reporting a
 * finished day until the caller has dealt with it.
 */
#include "player/clock/ServerTime.h"

#include <fmt/chrono.h>

#include "engine/assets/Settings.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/time/Time.h"
#include "platform/Http.h"
#include "services/MyAnalytics.h"

namespace {

struct Clock {
    DateTime base = MinDateTime;  // the time at start-up
    DateTime next = MinDateTime;  // the daily boundary
    DateTime pauseTime = MinDateTime;
    bool isSet = false;
    bool isConnectTime = false;
    bool isNextTrusted = false;  // the boundary was derived from network time
};

Clock state;

TimeSpan SinceStartUp() {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(ServerTime::RunTime()));
}

DateTime FromUnixSeconds(int64_t seconds) {
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::string ToText(DateTime time) {
    return fmt::format("{:%F %T}",
                       fmt::gmtime(std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count()));
}

void SetClock(DateTime now, bool isFromNetwork) {
    // Taking off the run time makes UtcNow return `now` at this instant: 30 seconds after
    // start-up, the base lies 30 seconds before `now`.
    state.base = now - SinceStartUp();
    state.isSet = true;
    state.isConnectTime = isFromNetwork;

    // A boundary that passed during an outage stays passed, or that day's reset would be skipped.
    const DateTime comingMidnight = Midnight(now, 1);
    // Once network time has set the boundary, only network time may change it, and only to an
    // earlier midnight. A boundary of 2 May 00:00 stays when the network reports 2 May 09:00,
    // because the coming midnight is 3 May; IsEndToday is then true.
    if (!state.isNextTrusted || (isFromNetwork && comingMidnight < state.next)) state.next = comingMidnight;
    state.isNextTrusted |= isFromNetwork;

    Log::Debug("Connect Network Success: {}, NOW UTC: {}, RESET Time: {}", isFromNetwork, ToText(now),
               ToText(state.next));
}

void SetClockFromDevice() {
    SetClock(std::chrono::floor<TimeSpan>(Host::Get().UtcNow()), false);
}

}  // namespace

Routine ServerTime::Connect() {
    state.isConnectTime = false;

    const auto request = Http::Get().Send(Settings::Get().Text("time_url"), ConnectTimeLimit);
    // The loop has its own deadline, so the wait ends even if the request never reports that it is
    // done.
    const double deadline = RunTime() + ConnectTimeLimit.count();
    while (!request->IsDone() && RunTime() < deadline) co_await NextFrame();

    const HttpResponse& response = request->Response();
    if (!request->IsDone() || response.result == HttpResponse::Result::TimedOut) {
        // A clock that is kept here still answers false to IsConnectTime, because the flag was
        // cleared on entry.
        if (!state.isSet) SetClockFromDevice();
    } else if (response.result != HttpResponse::Result::Answered) {
        SetClockFromDevice();
        MyAnalytics::ErrorLog("CanNot_ServerTime");
    } else if (const auto date = response.Date()) {
        SetClock(FromUnixSeconds(*date), true);
    } else {
        Log::Error("Error in Connect: the answer has no Date header");
        SetClockFromDevice();
        MyAnalytics::ErrorLog("Failed_Connect_ServerTime");
    }
}

bool ServerTime::IsConnectTime() {
    return state.isConnectTime;
}

DateTime ServerTime::UtcNow() {
    return state.base + SinceStartUp();
}

double ServerTime::RunTime() {
    return Time::Real();
}

bool ServerTime::IsEndToday() {
    return state.next <= UtcNow();
}

TimeSpan ServerTime::NextDayRemainTime() {
    // Negative once the boundary has passed and NextDay has not yet been called.
    return state.next - UtcNow();
}

void ServerTime::NextDay() {
    // Counts from the present, not from the old boundary, so a single call is enough after several
    // days away.
    state.next = Midnight(UtcNow(), 1);
    Log::Debug("NextDay {} curSec={}", ToText(state.next), ToText(UtcNow()));
}

DateTime ServerTime::PauseTime() {
    return state.pauseTime;
}

void ServerTime::SetPauseTime(DateTime time) {
    state.pauseTime = time;
}

void ServerTime::Reset() {
    state = {};
}
