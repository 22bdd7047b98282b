/*
 * Handles the record's small state changes: stamping the logout time, opening the mission pass,
 * taking over an announced event and remembering used coupon keys. The stamp works together with
 * the daily reset, which compares its date with the current one. `StoredFields` names what is
 * written; the shelf is not part of it, so `ForStorage` has to merge shelved entries back first.
 */
#include "player/record/UserDatas.h"

#include "framework/storage/StoredFields.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/clock/ServerTime.h"
#include "player/record/Records.h"

UserDatas::UserDatas()
    : StagePlayData(std::make_shared<BattlePlayData>()), BossPlayData(std::make_shared<BattlePlayData>()) {}

void UserDatas::OnSave() {
    // The logout time is what shows that a reset is due, so it stays behind until the reset has run.
    if (Utility::IsConnectNetwork(false) && !IsDayResetDue()) LastLogoutTime = ToTicks(ServerTime::UtcNow());
}

void UserDatas::UnlockMissionPass() {
    const auto* row = FirstRow<PassTableData>([](const auto& pass) { return pass.Type == ePassType::MISSION; });
    // Returning here leaves `MissionPassData` as it was; `LoadDatas` tries again on the next load
    // while there is no pass.
    if (!row || !Utility::Unlock(row->UnLockTID)) return;
    MissionPassData = std::make_shared<PassData>(row);
    MissionPassData->Load();
}

void UserDatas::SetEventMission(const EventData& announced) {
    EventMission = std::make_shared<EventMissionData>(announced);
    // Event purchases belong to the event being replaced. `IsExpired` never drops them, so this is
    // where they go.
    std::erase_if(BuyProducts, [](const auto& purchase) { return purchase->ShopType == eShopType::EVENT; });
}

bool UserDatas::CanCouponKey(std::string_view key) const {
    if (CouponKeys.empty()) return false;
    // The added commas make only whole keys match: with "AB12,CD" stored, ",AB1," is not found in
    // ",AB12,CD,", but ",CD," is.
    return fmt::format(",{},", CouponKeys).find(fmt::format(",{},", key)) != std::string::npos;
}

void UserDatas::AddCouponKeys(std::string_view key) {
    if (!CouponKeys.empty()) CouponKeys += ',';
    CouponKeys += key;
}

void UserDatas::StoredFields(StoredFieldList& fields) {
    fields.Add("SelectLeaderTID", SelectLeaderTID);
    fields.Add("SelectGunTID", SelectGunTID);
    fields.Add("SelectSubWeaponTID", SelectSubWeaponTID);
    fields.Add("GunLevel", GunLevel);
    fields.Add("SubGunLevel", SubGunLevel);
    fields.Add("StageGold", StageGold);
    fields.Add("BossGold", BossGold);
    fields.Add("CouponKeys", CouponKeys);
    fields.Add("FirstGetClips", FirstGetClips);
    fields.Add("ClearTutorials", ClearTutorials);
    fields.Add("LastLogoutTime", LastLogoutTime);
    fields.Add("OwnWeapons", OwnWeapons);
    fields.Add("OwnGuns", OwnGuns);
    fields.Add("OwnUnits", OwnUnits);
    fields.Add("OwnClipDatas", OwnClipDatas);
    fields.Add("OwnCostumes", OwnCostumes);
    fields.Add("BuyProducts", BuyProducts);
    fields.Add("BossStageInfo", BossStageInfo);
    fields.Add("StageInfo", StageInfo);
    fields.Add("AttendData", AttendData);
    fields.Add("MissionDatas", MissionDatas);
    fields.Add("EventMission", EventMission);
    fields.Add("OwnCost", OwnCost);
    fields.Add("GoldAdsDelay", GoldAdsDelay);
    fields.Add("GachaCount_01", GachaCount_01);
    fields.Add("ActivePopupPackage", ActivePopupPackage);
    fields.Add("MissionPassData", MissionPassData);
    fields.Add("StagePlayData", StagePlayData);
    fields.Add("BossPlayData", BossPlayData);
    fields.Add("PlayerSaveBox", PlayerSaveBox);
    fields.Add("RndData", RndData);
    fields.Add("PatrolData", PatrolData);
}
