#pragma once

#include <map>
#include <memory>
#include <vector>

#include "player/clock/DateTime.h"
#include "tables/InfoTable.h"
#include "tables/rows/DailyTables.h"

struct EventData;

/// One of today's missions.
class MissionData : public InfoTable<MissionTableData> {
public:
    int Num = 0;      // its place in the day's list, from 1
    float Value = 0;  // progress towards the row's Need

    MissionData() = default;
    MissionData(int num, const MissionTableData* table);

    bool IsComplete() const { return Table && Value >= Table->Need; }

    void StoredFields(StoredFieldList& fields);
};

/// The mission of one day of an event.
class EventMissionItemData : public InfoTable<EventItemTableData> {
public:
    float Value = 0;  // progress towards the row's Need

    EventMissionItemData() = default;
    explicit EventMissionItemData(const EventItemTableData* table) { Init(table); }

    bool IsComplete() const { return Table && Value >= Table->Need; }

    void StoredFields(StoredFieldList& fields);
};

/// The player's progress in the running event.
class EventMissionData : public InfoTable<EventTableData> {
public:
    int RewardDay = 0;                                                // the last day claimed
    int64_t StartDate = 0;                                            // ticks: when this record was made
    int AddDays = 0;                                                  // 1, plus the days skipped for crystals
    std::vector<std::shared_ptr<EventMissionItemData>> MissionDatas;  // by day

    EventMissionData() = default;
    explicit EventMissionData(const EventData& announced);

    /// The current day of the event, from 1.
    int Day() const;

    void LoadDatas() override;
    void StoredFields(StoredFieldList& fields);
};

/// The mission pass: levels earned by claiming missions, each with a reward on a free and a premium track.
class PassData : public InfoTable<PassTableData> {
public:
    using Track = std::map<int, const PassItemTableData*>;  // by level

    int Level = 1;
    int Exp = 0;               // towards the next level
    int64_t ActiveTicks = 0;   // when this record was made
    std::vector<int> GetTIDs;  // item rows claimed, of both tracks

    // Not stored.
    int MaxLv = 0;  // the highest level that has an item
    Track FreePassItems;
    Track BuyPassItems;

    PassData() = default;
    explicit PassData(const PassTableData* table);

    int MaxExp() const;
    DateTime EndTime() const;

    void LoadDatas() override;
    void StoredFields(StoredFieldList& fields);

private:
    void FillTrack(Track& track, int groupID);
};
