/*
 * Works out on demand whether a red dot is due, from the player's data and the tables, and keeps
 * no state of its own. IsRedDot answers for the whole account by kind, IsCostume for one costume
 * group, and the two ByGun and ByWeapon checks for a single item. The helpers in the anonymous
 * namespace hold the rules, and some serve both the wide and the narrow checks, so that a list and
 * its entries agree.
 */
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/MissionRecords.h"
#include "player/record/ShopRecords.h"
#include "player/rules/EventMissionController.h"
#include "player/rules/PatrolController.h"
#include "player/stats/ClipData.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/UserGunData.h"
#include "player/stats/UserWeaponData.h"
#include "services/NotificationController.h"
#include "tables/TableManager.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SurvivorTables.h"
#include "ui/widgets/UIReddot.h"

namespace {

using std::ranges::any_of;

const UserDataManager& User() {
    return UserDataManager::Instance();
}

// The elements are pointers, or act like them, and must not be null. An empty list gives false.
template <class Record>
bool IsAnyNew(const RecordList<Record>& records) {
    return any_of(records, [](const auto& record) { return record->IsNew(); });
}

bool IsNewCostume(const CostumTableData& costume) {
    return User().IsNewCostum(costume.ID);
}

// Used for the account-wide dot and for a single weapon's, so a change here moves both.
bool CanEnchant(const UserWeaponData& weapon) {
    return weapon.IsCanEnchant() && weapon.IsCanEnchantCost();
}

// At Gun_MaxLv there is no dot however much gear is held, and the needed gear is not even worked
// out for that level.
bool CanLevelGun(int level) {
    return level < TableManager::Instance().GetValueInt("Gun_MaxLv") && User().Gear() >= Utility::CalGunNeedGear(level);
}

// The maximum is tested first, so ExpTable is not read for a unit that has reached it.
bool CanLevelSurvivor(const std::shared_ptr<PlayerUnitInfo>& unit) {
    return !unit->IsMaxLv() && unit->StackCount >= unit->ExpTable->Need_Card;
}

// With Limits at 3: no purchase record or a BuyCount of 0 gives true at once; 1 or 2 gives true
// only when the EndDay time has come; 3 gives false whatever the time.
bool IsFreeToTake(const CurrencyTableData& product) {
    if (product.Need_Type != eCostType::FREE) return false;
    const auto bought = User().GetBuyProductData(product.ID);
    if (!bought) return true;
    return bought->BuyCount < product.Limits &&
           (bought->BuyCount < 1 || bought->EndDay(product.BuyType, product.Limits_Time) <= ServerTime::UtcNow());
}

// The unlock is tested first, so a locked feature shows no dot even when a day of this week could
// be claimed.
bool CanAttend() {
    return Utility::Unlock(TableManager::Instance().GetValueInt("AttendUnlockTID")) &&
           any_of(User().CurWeekAttendTables(), [](const AttendTableData* day) { return User().IsCanAttend(day); });
}

bool HasPassReward() {
    const std::shared_ptr<PassData>& pass = User().MissionPassData();
    if (!pass) return false;
    // An entry's key is the level it needs and its value the item. At pass level 5, an entry for 5
    // waits until it is taken, while one for 6 does not count yet.
    const auto isWaiting = [&](const PassData::Track::value_type& reward) {
        return reward.first <= pass->Level && !User().IsGetPassItem(reward.second);
    };
    // Rewards of the paid track count only once the pass is bought; the free track counts either
    // way.
    return any_of(pass->FreePassItems, isWaiting) || (User().IsBuyPass() && any_of(pass->BuyPassItems, isWaiting));
}

}  // namespace

// Reads but never marks anything as seen, so it may be asked repeatedly. A kind without a rule,
// such as LIMITED_PACKAGE, ends at the final false.
bool UIReddot::IsRedDot(eRedDotType type) {
    const UserDataManager& user = User();
    const TableManager& tables = TableManager::Instance();
    switch (type) {
        case eRedDotType::WEAPON_NEW: return IsAnyNew(user.OwnWeapons());
        case eRedDotType::WEAPON_LVUP:
            return any_of(user.OwnWeapons(), [](const auto& own) { return CanEnchant(*own); });
        // Only whether some row passes the test matters, not which one.
        case eRedDotType::SHOP: return tables.GetSearchTable<CurrencyTableData>(IsFreeToTake) != nullptr;
        case eRedDotType::BOSS: return user.BossKeyTotalCount() > 0;
        case eRedDotType::GUN_NEW: return IsAnyNew(user.OwnGuns());
        case eRedDotType::GUN_LVUP: return CanLevelGun(user.GunLevel());
        case eRedDotType::SUB_GUN_LVUP: return CanLevelGun(user.SubGunLevel());
        case eRedDotType::SURVIVOR_LVUP: return any_of(user.OwnUnits(), CanLevelSurvivor);
        case eRedDotType::SURVIVOR_NEW: return IsAnyNew(user.OwnUnits());
        case eRedDotType::COSTUME_NEW: return tables.GetSearchTable<CostumTableData>(IsNewCostume) != nullptr;
        case eRedDotType::CLIP_NEW: return IsAnyNew(user.OwnClipDatas());
        case eRedDotType::CLIP_ENGRAFT: return user.IsCanClipEngraft();
        case eRedDotType::CLIP_COLLECTION:
            return any_of(user.OwnClipDatas(),
                          [](const auto& clip) { return ClipData::IsFirstGetClip(clip->TID()) > 0; });
        case eRedDotType::ATTEND: return CanAttend();
        case eRedDotType::PASS: return HasPassReward();
        case eRedDotType::EVENT: return user.EventMissionCtr->IsRedDot();
        case eRedDotType::PATROL: return user.PatrolCtr->IsFull();
        case eRedDotType::NOTIFICATION: return user.NotifiCtr->IsShow() || user.NotifiCtr->IsCanReward();
        case eRedDotType::LIMITED_PACKAGE:
        case eRedDotType::NONE: break;
    }
    return false;
}

// The group is compared first, so the player's data is asked only about rows of that group. A
// group without rows gives false.
bool UIReddot::IsCostume(int groupID) {
    const auto isNewInGroup = [&](const CostumTableData& row) { return row.GroupID == groupID && IsNewCostume(row); };
    return TableManager::Instance().GetSearchTable<CostumTableData>(isNewInGroup) != nullptr;
}

// One kind that holds is enough, and an empty list gives false. Both level kinds are judged alike,
// by the gear this gun needs; kinds other than the three named here have no effect.
bool UIReddot::IsRedDotByGun(const UserGunData& gunData, const Kinds& types) {
    return any_of(types, [&](eRedDotType type) {
        const bool isLevel = type == eRedDotType::GUN_LVUP || type == eRedDotType::SUB_GUN_LVUP;
        return (type == eRedDotType::GUN_NEW && gunData.IsNew()) || (isLevel && User().Gear() >= gunData.NeedGear());
    });
}

// Follows the same pattern as the check for guns: the kinds are alternatives, and those that do
// not concern weapons are passed over.
bool UIReddot::IsRedDotByWeapon(const UserWeaponData& weaponData, const Kinds& types) {
    return any_of(types, [&](eRedDotType type) {
        return (type == eRedDotType::WEAPON_NEW && weaponData.IsNew()) ||
               (type == eRedDotType::WEAPON_LVUP && CanEnchant(weaponData));
    });
}
