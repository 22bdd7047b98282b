#pragma once

#include <string>

#include "player/clock/DateTime.h"

/// A moment as the calendar and the clock of the device's time zone show it.
struct LocalDateTime {
    explicit LocalDateTime(DateTime time);

    /// As in "2025-1-2 12:4:5".
    std::string Text() const;

    std::chrono::year_month_day date;
    TimeSpan timeOfDay;
};
