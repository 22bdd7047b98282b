#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/record/EventData.h"

/// The remote key "NewVersionData". The game consults `IsForce`, `AOS_Offerwal`, `AOS_Version` and `NotificationTID`.
struct VersionData {
    bool IsForce = false;  // an outdated application may not go on
    bool Offerwal = false;
    bool AOS_Offerwal = false;
    bool IOS_Offerwal = false;
    std::string AOS_Version;  // the newest version, as in "1.2.0"; may be empty
    std::string IOS_Version;
    std::string AppleVersion;
    int NotificationTID = 0;  // NoticeTable row
};

/// The remote key "AdFree": moves the point at which one content unlocks.
struct ChangeUnlockTableData {
    int TID = 0;  // UnlockTable row
    int16_t Stage = 0;
    int16_t Barrack = 0;
    int16_t Boss = 0;
};

struct CouponData {
    std::string Key;
    std::string StartDate;  // "yyyy-MM-dd"
    std::string ItemTIDs;   // ProductItemTable rows, separated by commas
    int Days = 0;

    /// Both ends of the period count.
    bool IsValidAt(DateTime time) const;
};

/// The remote key "Coupon".
struct CouponList {
    std::vector<CouponData> Coupons;
};

/// Reads the JSON text of each remote key. A text that is malformed, or whose dates or versions the game could not
/// use, is sent as an error event and gives nothing. The event never quotes the text, which may hold coupon codes.
namespace RemoteRecords {

inline constexpr std::string_view EventKey = "EventMission";
inline constexpr std::string_view VersionKey = "NewVersionData";
inline constexpr std::string_view UnlockKey = "AdFree";
inline constexpr std::string_view CouponKey = "Coupon";

std::optional<EventData> ReadEvent(std::string_view text);
std::optional<VersionData> ReadVersion(std::string_view text);
std::optional<ChangeUnlockTableData> ReadUnlock(std::string_view text);
/// A bad coupon is reported and left out; the others stand.
CouponList ReadCoupons(std::string_view text);

}  // namespace RemoteRecords
