#pragma once

#include <vector>

class StoredFieldList;
struct AttendTableData;

/// The weekly attendance. Each day on which the player comes opens one more row; a week waits on its last day until
/// all its rows are claimed.
class AttendData {
public:
    static constexpr int DaysPerWeek = 7;

    bool IsTodayShow = false;           // the popup has opened by itself today
    int AttendDays = 0;                 // days counted; rows up to the day after can be claimed
    bool IsAds = true;                  // today's offer to claim a day early is still open
    std::vector<int> AttendRewardTIDs;  // rows claimed this week

    /// The last day of the week before the current one.
    int WeekStart() const;
    /// The last day of the current week.
    int WeekDays() const { return WeekStart() + DaysPerWeek; }
    std::vector<const AttendTableData*> CurWeekAttendTables() const;
    bool IsClaimed(const AttendTableData& row) const;

    /// The step of the daily reset.
    void ResetDays();

    void StoredFields(StoredFieldList& fields);
};
