/*
 * Parses the remote JSON texts into records and checks them before the game uses them. Each public
 * reader goes through ReadKey, which builds a fresh record and turns a broken rule, thrown as
 * Invalid, into error events and an empty result. A caller therefore gets a complete record or
 * none. Coupons are looser: a bad entry is dropped and the rest of the list stays.
 */
#include "services/RemoteRecords.h"

#include <nlohmann/json.hpp>

#include "engine/base/Parse.h"
#include "services/MyAnalytics.h"
#include "services/NotificationController.h"

using nlohmann::json;

namespace {

/// Names what is wrong, never its value.
struct Invalid {
    std::string_view what;
};

void Require(bool isValid, std::string_view what) {
    if (!isValid) throw Invalid{what};
}

// A bad "Days" ends in "_Bad_Days" after the key, which tells where to look.
void Report(std::string_view key, const Invalid& invalid) {
    MyAnalytics::ErrorLog("CanNotRemoteConfig");
    MyAnalytics::ErrorLog(fmt::format("CanNotRemoteConfig_{}_Bad_{}", key, invalid.what));
}

/// An absent or null member leaves the field as it is.
template <class T>
void Read(const json& record, const char* name, T& field) {
    const auto value = record.find(name);
    if (value == record.end() || value->is_null()) return;

    // bool is tested first because std::integral accepts it as well.
    if constexpr (std::same_as<T, bool>) {
        Require(value->is_boolean(), name);
    } else if constexpr (std::integral<T>) {
        using Limits = std::numeric_limits<T>;
        Require(value->is_number_integer(), name);
        // The range is checked before the conversion, which would otherwise change the number
        // silently: 3000000000 is refused for a 32-bit int.
        Require(value->get<double>() >= Limits::min() && value->get<double>() <= Limits::max(), name);
    } else {
        Require(value->is_string(), name);
    }
    field = value->get<T>();
}

void ReadVersionText(const json& record, const char* name, std::string& version) {
    Read(record, name, version);
    if (version.empty()) return;

    const std::vector<std::string_view> components = Split(version, ".");
    // "1.2.3" has two dots and must give three components. With the test below, "1.x" and "1.-2"
    // are refused, so a version that passes holds just non-negative numbers.
    Require(std::ssize(components) == std::ranges::count(version, '.') + 1, name);
    for (const std::string_view component : components) {
        int number = 0;
        Require(Parse(component, number) && number >= 0, name);
    }
}

void RequirePeriod(std::string_view startDate, int days) {
    const auto start = ParseDate(startDate);
    Require(start.has_value(), "StartDate");
    // Days must keep the end of the period between MinDateTime and MaxDateTime, so that adding it
    // to the start in IsValidAt cannot overflow.
    const auto daysTo = [&](DateTime end) { return std::chrono::floor<std::chrono::days>(end - *start).count(); };
    Require(daysTo(MinDateTime) <= days && days <= daysTo(MaxDateTime), "Days");
}

EventData EventFrom(const json& record) {
    EventData event;
    ReadVersionText(record, "MinVersion", event.MinVersion);
    Read(record, "StartDate", event.StartDate);
    Read(record, "Days", event.Days);
    Read(record, "TID", event.TID);
    // With no TID and no start date there is no event, and the period is not checked. Either one
    // alone makes a valid start date necessary.
    if (event.TID > 0 || !event.StartDate.empty()) RequirePeriod(event.StartDate, event.Days);
    return event;
}

VersionData VersionFrom(const json& record) {
    VersionData version;
    Read(record, "IsForce", version.IsForce);
    Read(record, "Offerwal", version.Offerwal);
    Read(record, "AOS_Offerwal", version.AOS_Offerwal);
    Read(record, "IOS_Offerwal", version.IOS_Offerwal);
    ReadVersionText(record, "AOS_Version", version.AOS_Version);
    Read(record, "IOS_Version", version.IOS_Version);
    Read(record, "AppleVersion", version.AppleVersion);
    Read(record, "NotificationTID", version.NotificationTID);
    return version;
}

ChangeUnlockTableData UnlockFrom(const json& record) {
    ChangeUnlockTableData change;
    Read(record, "TID", change.TID);
    Read(record, "Stage", change.Stage);
    Read(record, "Barrack", change.Barrack);
    Read(record, "Boss", change.Boss);
    return change;
}

CouponData CouponFrom(const json& record) {
    Require(record.is_object(), "Coupons");
    CouponData coupon;
    Read(record, "Key", coupon.Key);
    Read(record, "StartDate", coupon.StartDate);
    Read(record, "ItemTIDs", coupon.ItemTIDs);
    Read(record, "Days", coupon.Days);
    // The player's used keys are one text, joined by commas, which the notices' keys share.
    Require(coupon.Key.find(',') == std::string::npos && !coupon.Key.starts_with(NotificationController::Key), "Key");
    RequirePeriod(coupon.StartDate, coupon.Days);
    return coupon;
}

CouponList CouponsFrom(const json& record) {
    CouponList list;
    const auto entries = record.find("Coupons");
    // A missing list means no coupons and is not an error.
    if (entries == record.end() || entries->is_null()) return list;

    Require(entries->is_array(), "Coupons");
    for (const json& entry : *entries) {
        // Catching inside the loop confines the damage: of three entries with a bad second one,
        // the first and third are kept.
        try {
            list.Coupons.push_back(CouponFrom(entry));
        } catch (const Invalid& invalid) {
            Report(RemoteRecords::CouponKey, invalid);
        }
    }
    return list;
}

template <class Record>
std::optional<Record> ReadKey(std::string_view key, std::string_view text, Record (*from)(const json&)) {
    // An empty text is what a missing key gives, so it is not reported.
    if (text.empty()) return std::nullopt;
    try {
        // The false turns off the parser's exceptions. Malformed text gives a discarded value,
        // which is not an object and so fails the next test as "JSON".
        const json record = json::parse(text, nullptr, false);
        Require(record.is_object(), "JSON");
        return from(record);
    } catch (const Invalid& invalid) {
        Report(key, invalid);
        return std::nullopt;
    }
}

}  // namespace

bool CouponData::IsValidAt(DateTime time) const {
    const auto start = ParseDate(StartDate);
    // Both ends count: a start at midnight on 1 January with Days 7 is valid up to and including
    // midnight on 8 January. A date that cannot be parsed is never valid.
    return start && *start <= time && time <= *start + std::chrono::days(Days);
}

std::optional<EventData> RemoteRecords::ReadEvent(std::string_view text) {
    return ReadKey(EventKey, text, EventFrom);
}

std::optional<VersionData> RemoteRecords::ReadVersion(std::string_view text) {
    return ReadKey(VersionKey, text, VersionFrom);
}

std::optional<ChangeUnlockTableData> RemoteRecords::ReadUnlock(std::string_view text) {
    return ReadKey(UnlockKey, text, UnlockFrom);
}

CouponList RemoteRecords::ReadCoupons(std::string_view text) {
    return ReadKey(CouponKey, text, CouponsFrom).value_or(CouponList());
}
