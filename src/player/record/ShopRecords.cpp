/*
 * Computes when purchase limits and popup offers end. Purchases and popups store their start as
 * ticks and share `PeriodEnd`, which turns a limit type into a date. The daily reset compares
 * these ends with the current time.
 */
#include "player/record/ShopRecords.h"

#include "framework/storage/StoredFields.h"
#include "player/Lookup.h"
#include "player/clock/ServerTime.h"

namespace {

// `TIME` counts hours from the exact start: 10:30 with a timer of 5 ends at 15:30. `ONCE` and
// `EVENT` would land in the default branch, so callers for which they have no period must test for
// them first.
DateTime PeriodEnd(DateTime start, eBuyLimitedType type, int timerHours) {
    switch (type) {
        case eBuyLimitedType::NONE: return start;
        case eBuyLimitedType::WEEKLY: return Midnight(start, 7);
        case eBuyLimitedType::MONTH: return Midnight(start, 30);
        case eBuyLimitedType::TIME: return start + std::chrono::hours(timerHours);
        default: return Midnight(start, 1);
    }
}

}  // namespace

DateTime BuyProductData::AddSec(int seconds) const {
    return FromTicks(BuyTicksUTC) + std::chrono::seconds(seconds);
}

DateTime BuyProductData::EndDay(eBuyLimitedType type, int timer) const {
    return PeriodEnd(FromTicks(BuyTicksUTC), type, timer);
}

DateTime BuyProductData::EndDayPackageTable() const {
    const auto* package = RowOf<PackageTableData>(TID);
    // Without a row the period ends at the purchase itself, so it counts as over.
    return package ? EndDay(package->BuyType, package->Timer) : FromTicks(BuyTicksUTC);
}

void BuyProductData::StoredFields(StoredFieldList& fields) {
    fields.Add("ShopType", ShopType);
    fields.Add("IsAppear", IsAppear);
    fields.Add("TID", TID);
    fields.Add("BuyCount", BuyCount);
    fields.Add("BuyTicksUTC", BuyTicksUTC);
}

PopupPackageData::PopupPackageData(const PackageTableData* table) : AppearTicks(ToTicks(ServerTime::UtcNow())) {
    Init(table);
}

DateTime PopupPackageData::ActiveTime() const {
    return FromTicks(AppearTicks) + std::chrono::hours(Table->Timer);
}

DateTime PopupPackageData::EndTime() const {
    const DateTime start = FromTicks(AppearTicks);
    // For these two types the end is the start, so the next check finds the offer replaceable.
    const bool hasPeriod = Table->BuyType != eBuyLimitedType::ONCE && Table->BuyType != eBuyLimitedType::EVENT;
    return hasPeriod ? PeriodEnd(start, Table->BuyType, Table->Timer) : start;
}

void PopupPackageData::StoredFields(StoredFieldList& fields) {
    fields.Add("IsLobbAppear", IsLobbAppear);
    fields.Add("CompleteNum", CompleteNum);
    fields.Add("AppearTicks", AppearTicks);
    InfoTable::StoredFields(fields);
}
