// What changes in the record when a day begins.

#include "framework/options/LocalGameData.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/clock/ServerTime.h"
#include "player/record/Records.h"
#include "services/MyAnalytics.h"

namespace {

/// Counts a purchase of a row that does not exist as expired.
bool ReportMissingRow(const BuyProductData& purchase) {
    MyAnalytics::ErrorLog(fmt::format("ResetBuyData_no row {}", purchase.TID));
    MyAnalytics::ErrorLog("ResetBuyData");
    return true;
}

// Decides whether a purchase record can go. An end equal to the current time counts as over, so a
// daily limit is free again at midnight sharp. The shop type must be looked at first, because it
// tells which table `TID` refers to.
bool IsExpired(const BuyProductData& purchase) {
    using enum eBuyLimitedType;
    const DateTime now = ServerTime::UtcNow();

    switch (purchase.ShopType) {
        case eShopType::CRYSTAL:
        case eShopType::KEY:
        case eShopType::AD_SKIP: {
            const auto* row = RowOf<CurrencyTableData>(purchase.TID);
            if (!row) return true;
            // `NONE` is kept here. In the package and gacha branches it reaches `EndDay`, which
            // returns the purchase time, so those records go at the next reset.
            if (row->BuyType == NONE || row->BuyType == ONCE) return false;
            return purchase.EndDay(row->BuyType, row->Limits_Time) <= now;
        }
        case eShopType::PACKAGE: {
            const auto* row = RowOf<PackageTableData>(purchase.TID);
            if (!row) return ReportMissingRow(purchase);
            if (row->BuyType == EVENT || row->BuyType == ONCE) return false;
            // With a count of 0 the record is only the mark that the package was offered, and it
            // must outlive the period.
            if (row->IsOnceBuy && purchase.BuyCount <= 0) return false;
            return purchase.EndDay(row->BuyType, row->Timer) <= now;
        }
        case eShopType::GACHA: {
            const auto* row = RowOf<GachaTableData>(purchase.TID);
            if (!row) return ReportMissingRow(purchase);
            if (row->BuyType == EVENT || row->BuyType == ONCE) return false;
            return purchase.EndDay(row->BuyType, 0) <= now;
        }
        default: return false;
    }
}

}  // namespace

bool UserDatas::IsDayResetDue() const {
    // A last save at 23:50 makes the reset due from 00:00 on; a save at exactly midnight belongs
    // to the new day.
    return LastLogoutTime != 0 && FromTicks(LastLogoutTime) < Midnight(ServerTime::UtcNow());
}

bool UserDatas::DayReset(bool isPlay) {
    const DateTime now = ServerTime::UtcNow();
    if (!Utility::IsConnectNetwork(false)) return false;
    if (!isPlay && Midnight(FromTicks(LastLogoutTime)) == Midnight(now)) return false;

    float& freeKeys = OwnCost[eCostType::FREE_BOSS_KEY];
    // Refills an empty balance and leaves any other alone: 2 keys left stay 2, nothing is added on
    // top.
    if (freeKeys <= 0) freeKeys = LocalGameData::Value().DefaultBossKey;
    // With `isPlay` set the random streams keep their seeds across the reset.
    if (!isPlay) RndData->Reset();
    BossStageInfo->IsCanADS = true;
    AttendData->ResetDays();
    PatrolData->ResetDatas();
    // From here on `IsDayResetDue` is false, so `OnSave` may move the stamp again.
    LastLogoutTime = ToTicks(now);
    NewMission();
    ResetBuyDatas();
    ReplaceExpiredPopupPackage();
    return true;
}

// Draws one mission per slot. A slot uses the rows whose `NumberMin` equals it, or else the group
// of the last slot that had rows: with rows at 1 and 3 and a count of 4, slots 1 and 2 share the
// first group, 3 and 4 the second.
void UserDatas::NewMission() {
    MissionDatas.clear();
    // Shelved missions are from an earlier day; if they stayed, `ForStorage` would append them to
    // today's list.
    _shelf.missions.clear();

    const auto hasNewType = [this](const MissionTableData* row) {
        return !FirstRecord(MissionDatas, [row](const MissionData& drawn) { return drawn.Table->Type == row->Type; });
    };
    std::vector<const MissionTableData*> group;
    for (int slot = 1; slot <= Constant("DailyMissionCount"); ++slot) {
        auto rows = RowsWhere<MissionTableData>([slot](const auto& row) { return row.NumberMin == slot; });
        if (!rows.empty()) group = std::move(rows);
        if (group.empty()) continue;

        std::vector<const MissionTableData*> unlike;
        std::ranges::copy_if(group, std::back_inserter(unlike), hasNewType);
        // Numbered by position, not by slot, so skipped slots leave no gap.
        const int num = static_cast<int>(MissionDatas.size()) + 1;
        // A type already drawn comes again only when the group offers no other.
        MissionDatas.push_back(std::make_shared<MissionData>(num, PickOne(unlike.empty() ? group : unlike)));
    }
}

void UserDatas::ResetBuyDatas() {
    std::erase_if(BuyProducts, [](const auto& purchase) { return IsExpired(*purchase); });
}

void UserDatas::ReplaceExpiredPopupPackage() {
    if (!ActivePopupPackage || ActivePopupPackage->EndTime() > ServerTime::UtcNow()) return;

    const auto* successor = FirstRow<PackageTableData>([this](const PackageTableData& row) {
        const bool isPopup =
            row.AppearType == eAppearPackageType::POPUP_CRYSTAL || row.AppearType == eAppearPackageType::POPUP_GEAR;
        return isPopup && row.ID != ActivePopupPackage->TID();
    });
    // If no other popup row exists, the offer ends, even though its own row is still there.
    ActivePopupPackage = successor ? std::make_shared<PopupPackageData>(successor) : nullptr;
}
