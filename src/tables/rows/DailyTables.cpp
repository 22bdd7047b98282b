/*
 * Links pass rewards to their product items and event days to the day before.
 */
#include "tables/rows/DailyTables.h"

#include "tables/TableManager.h"
#include "tables/rows/ShopTables.h"

void PassItemTableData::LoadData() {
    Item = TableManager::Instance().GetTable<ProductItemTableData>(Item_ID);
}

void EventItemTableData::LoadData() {
    const auto* dayBefore = TableManager::Instance().GetSearchTable<EventItemTableData>(
        [this](const EventItemTableData& row) { return row.GroupID == GroupID && row.Day == Day - 1; });
    // Day 3 takes day 2's Need; without such a row it is 0.
    PrevValue = dayBefore ? dayBefore->Need : 0;
}
