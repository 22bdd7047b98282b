/*
 * Derives the current attendance week from the count of days, and moves the count on at each daily
 * reset.
 */
#include "player/record/AttendData.h"

#include "framework/storage/StoredFields.h"
#include "player/Lookup.h"
#include "tables/rows/DailyTables.h"

int AttendData::WeekStart() const {
    // Integer division rounds down to a whole week: 9 days give 7, so the current week is days 8
    // to 14.
    return std::max(AttendDays, 0) / DaysPerWeek * DaysPerWeek;
}

std::vector<const AttendTableData*> AttendData::CurWeekAttendTables() const {
    return RowsWhere<AttendTableData>(
        [this](const AttendTableData& row) { return row.Day > WeekStart() && row.Day <= WeekDays(); });
}

bool AttendData::IsClaimed(const AttendTableData& row) const {
    return Contains(AttendRewardTIDs, row.ID);
}

void AttendData::ResetDays() {
    IsAds = true;
    IsTodayShow = false;

    if (!std::ranges::all_of(CurWeekAttendTables(), [this](const AttendTableData* row) { return IsClaimed(*row); })) {
        // Stops one short of the week's end. In the first week the count stays at 6, because 7
        // would make WeekStart move to the next week with rows still unclaimed.
        if (AttendDays + 1 < WeekDays()) ++AttendDays;
        return;
    }

    int lastDay = 0;
    int lastClaimedDay = 0;
    for (const AttendTableData* row : AllRows<AttendTableData>()) {
        lastDay = std::max(lastDay, row->Day);
        if (IsClaimed(*row)) lastClaimedDay = std::max(lastClaimedDay, row->Day);
    }
    // The first week welcomes new players, so the table starts again with the second.
    AttendDays = lastClaimedDay >= lastDay ? DaysPerWeek : lastClaimedDay;
    AttendRewardTIDs.clear();
}

void AttendData::StoredFields(StoredFieldList& fields) {
    fields.Add("IsTodayShow", IsTodayShow);
    fields.Add("AttendDays", AttendDays);
    fields.Add("IsAds", IsAds);
    fields.Add("AttendRewardTIDs", AttendRewardTIDs);
}
