/*
 * Builds, loads and stores the records of daily missions, the running event and the mission pass.
 * Each ties saved progress to a table row through InfoTable. The event and the pass also note when
 * they were made, and their day or end time is worked out from that.
 */
#include "player/record/MissionRecords.h"

#include "framework/storage/StoredFields.h"
#include "player/Lookup.h"
#include "player/clock/ServerTime.h"
#include "player/record/EventData.h"

MissionData::MissionData(int num, const MissionTableData* table) : Num(num) {
    Init(table);
}

void MissionData::StoredFields(StoredFieldList& fields) {
    fields.Add("Num", Num);
    fields.Add("Value", Value);
    InfoTable::StoredFields(fields);
}

void EventMissionItemData::StoredFields(StoredFieldList& fields) {
    fields.Add("Value", Value);
    InfoTable::StoredFields(fields);
}

EventMissionData::EventMissionData(const EventData& announced) : StartDate(ToTicks(ServerTime::UtcNow())), AddDays(1) {
    Init(announced.TID);
    // Without a row there is no group to search, so the record is left with no missions.
    if (!Table) return;

    auto days = RowsWhere<EventItemTableData>([this](const auto& row) { return row.GroupID == Table->Group; });
    // The stable sort puts the missions in order of day and leaves rows of the same day in table
    // order.
    std::ranges::stable_sort(days, {}, &EventItemTableData::Day);
    for (const EventItemTableData* day : days) MissionDatas.push_back(std::make_shared<EventMissionItemData>(day));
}

int EventMissionData::Day() const {
    // Counts full 24-hour spans since the record was made, not midnights. With AddDays at 1, a
    // record made at 18:00 is on day 1 until 18:00 the next day, and 30 hours in it is on day 2.
    const auto elapsed = std::chrono::duration_cast<std::chrono::days>(ServerTime::UtcNow() - FromTicks(StartDate));
    return static_cast<int>(elapsed.count() + AddDays);
}

void EventMissionData::LoadDatas() {
    // The default of 0 would make the first day 0, while days count from 1.
    AddDays = std::max(AddDays, 1);
    // Null entries must go first, because the loop dereferences every item.
    std::erase(MissionDatas, nullptr);
    for (const auto& item : MissionDatas) item->Load();
}

void EventMissionData::StoredFields(StoredFieldList& fields) {
    fields.Add("RewardDay", RewardDay);
    fields.Add("StartDate", StartDate);
    fields.Add("AddDays", AddDays);
    fields.Add("MissionDatas", MissionDatas);
    InfoTable::StoredFields(fields);
}

PassData::PassData(const PassTableData* table) : ActiveTicks(ToTicks(ServerTime::UtcNow())) {
    Init(table);
}

int PassData::MaxExp() const {
    return Constant("MaxMissionPassExp");
}

DateTime PassData::EndTime() const {
    // The hours run from the start of the day, not from the moment the pass was made. With a Timer
    // of 48, a pass made on 1 May at 15:00 ends on 3 May at 00:00. Table must be set.
    return Midnight(FromTicks(ActiveTicks)) + std::chrono::hours(Table->Timer);
}

void PassData::LoadDatas() {
    if (!Table) return;
    FillTrack(FreePassItems, Table->FreeItemGroupID);
    FillTrack(BuyPassItems, Table->BuyItemGroupID);
}

void PassData::FillTrack(Track& track, int groupID) {
    track.clear();
    for (const PassItemTableData* item : AllRows<PassItemTableData>()) {
        if (item->GroupID != groupID) continue;
        // If two rows share a level, the first one keeps it.
        track.try_emplace(item->Level, item);
        // Both tracks raise the same maximum, so it ends at the higher of their top levels.
        MaxLv = std::max(MaxLv, item->Level);
    }
}

void PassData::StoredFields(StoredFieldList& fields) {
    fields.Add("Level", Level);
    fields.Add("Exp", Exp);
    fields.Add("ActiveTicks", ActiveTicks);
    fields.Add("GetTIDs", GetTIDs);
    InfoTable::StoredFields(fields);
}
