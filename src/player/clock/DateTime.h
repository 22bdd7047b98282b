#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

/// A length of time in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A moment in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline constexpr DateTime MinDateTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime MaxDateTime = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - TimeSpan(1);

/// Records store a moment as the ticks since `MinDateTime`; 0 means never.
constexpr int64_t ToTicks(DateTime time) {
    return (time - MinDateTime).count();
}
constexpr DateTime FromTicks(int64_t ticks) {
    return MinDateTime + TimeSpan(std::clamp<int64_t>(ticks, 0, ToTicks(MaxDateTime)));
}

/// The midnight that began the day of `time`, or the one `daysLater` after it.
constexpr DateTime Midnight(DateTime time, int daysLater = 0) {
    return std::chrono::floor<std::chrono::days>(time) + std::chrono::days(daysLater);
}

/// The midnight that begins a date written exactly as "yyyy-MM-dd".
std::optional<DateTime> ParseDate(std::string_view text);
