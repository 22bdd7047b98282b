#pragma once

#include <string>

#include "player/clock/DateTime.h"

/// The event that the remote configuration announces.
struct EventData {
    std::string MinVersion;  // the lowest application version that may run it
    std::string StartDate;   // "yyyy-MM-dd"
    int Days = 0;
    int TID = 0;  // EventTable row

    bool IsEmpty() const { return TID == 0 && Days <= 0 && MinVersion.empty() && StartDate.empty(); }
    int DataTID() const { return TID; }
    int DataDays() const { return Days; }
    /// Nothing when `StartDate` is no date.
    std::optional<DateTime> DataStarteDate() const { return ParseDate(StartDate); }
};
