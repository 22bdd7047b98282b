// Box weapons and the leader's guns.

#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "services/MyAnalytics.h"

namespace {

/// The key of the message that refuses an enchant; null when it can be paid.
const char* EnchantRefusal(const UserWeaponData& weapon, const UserDataManager& player) {
    // The order decides which message appears when several things are missing: top level, then
    // gear, then cards, then crystals. Holding exactly the price is enough, since the tests are
    // strict.
    if (weapon.IsMaxEnchant()) return "MESSAGE_06";
    if (player.Gear() < weapon.EnchantTable->Need_gear) return "MESSAGE_12";
    if (weapon.StackCount < weapon.EnchantTable->Need_card) return "MESSAGE_13";
    if (player.Cash() < weapon.EnchantTable->Need_crystal) return "MESSAGE_02";
    return nullptr;
}

}  // namespace

const RecordList<UserWeaponData>& UserDataManager::OwnWeapons() const {
    return UserData->OwnWeapons;
}

std::shared_ptr<UserWeaponData> UserDataManager::GetUserWeaponData(int tid) const {
    return RecordOf(OwnWeapons(), tid);
}

std::shared_ptr<UserWeaponData> UserDataManager::GetUserWeaponData(const WeaponTableData* row) const {
    return row ? GetUserWeaponData(row->ID) : nullptr;
}

bool UserDataManager::IsOwnWeapons(int tid) const {
    return GetUserWeaponData(tid) != nullptr;
}

bool UserDataManager::IsOwnWeaponMaxEnchant(int tid) const {
    const auto weapon = GetUserWeaponData(tid);
    return weapon && weapon->IsMaxEnchant();
}

// Each weapon is judged alone against the whole balance, so true means that at least one enchant
// can be paid, not that all of them can.
bool UserDataManager::IsCanWeaponEnchant() const {
    return std::ranges::any_of(OwnWeapons(), [this](const auto& weapon) { return !EnchantRefusal(*weapon, *this); });
}

// Buys a single enchant step. Null means that nothing was spent, either because the weapon is not
// owned, which is silent, or because EnchantRefusal gave a reason, which is shown as a toast.
std::shared_ptr<UserWeaponData> UserDataManager::OnEnchantWeapon(int tid) {
    const auto weapon = GetUserWeaponData(tid);
    if (!weapon) return nullptr;
    if (const char* refusal = EnchantRefusal(*weapon, *this)) {
        ScreenLink::ShowToast(refusal);
        return nullptr;
    }

    Enchant(*weapon);
    ScreenLink::PlayLevelupSound();
    ObserverManager::Instance().OnEvent<eObserverType::Update_HUD_WeaponSlot>();
    return weapon;
}

// Spends greedily in list order, as the weapons share one balance of gear and crystals. If each
// step cost 100 gear and the player had 250, the first weapon would take two steps, given enough
// cards, and the next would get none.
void UserDataManager::OnAllEnchantWeapons() {
    // Walks a copy of the list, so a change to the owned list while enchanting cannot upset the
    // loop. The copied pointers still lead to the player's own records.
    for (const auto& weapon : RecordList<UserWeaponData>(OwnWeapons())) {
        // Weapons that cannot be raised are passed over, so the HUD event goes out once for each
        // weapon that changed, not once per step.
        if (EnchantRefusal(*weapon, *this)) continue;
        while (!EnchantRefusal(*weapon, *this)) Enchant(*weapon);
        ObserverManager::Instance().OnEvent<eObserverType::Update_HUD_WeaponSlot>();
    }
}

// Checks nothing itself: the caller must have just got null from EnchantRefusal, or the balances
// and the card count could fall below zero. OnEnchant comes last, after all three parts of the
// price have been taken from the current row.
void UserDataManager::Enchant(UserWeaponData& weapon) {
    const WeaponEnchantTableData& price = *weapon.EnchantTable;
    AddCostValue(eCostType::CRYSTAL, -price.Need_crystal);
    AddCostValue(eCostType::GEAR, -price.Need_gear);
    weapon.StackCount -= price.Need_card;
    weapon.OnEnchant();
}

// Ownership is tested separately because IsOwnWeaponMaxEnchant is also false for a weapon that the
// player lacks.
std::vector<const WeaponTableData*> UserDataManager::UpgradableWeapons() const {
    return RowsWhere<WeaponTableData>(
        [this](const WeaponTableData& row) { return IsOwnWeapons(row.ID) && !IsOwnWeaponMaxEnchant(row.ID); });
}

// Returns how many weapons could not be given: 0 after a normal run, or `count` unchanged when
// there are no candidates to draw from. Candidates are not used up, so the same weapon can be
// drawn more than once.
int UserDataManager::AddWeapon(int count, std::span<const WeaponTableData* const> candidates, RewardList& rewards) {
    if (count < 1 || candidates.empty()) return count;

    for (int i = 0; i < count; ++i) {
        const WeaponTableData* row = PickOne(candidates);
        // Looked up afresh for each draw, so that a weapon first gained earlier in this same loop
        // gets a card instead of a second record.
        if (const auto owned = GetUserWeaponData(row)) {
            ++owned->StackCount;
        } else {
            UserData->OwnWeapons.push_back(std::make_shared<UserWeaponData>(row));
        }
        AddRewardData(rewards, eRewardType::WEAPON, 1, row->ID);
    }
    return 0;
}

const RecordList<UserGunData>& UserDataManager::OwnGuns() const {
    return UserData->OwnGuns;
}

std::shared_ptr<UserGunData> UserDataManager::GetOwnGunData(int tid) const {
    return RecordOf(OwnGuns(), tid);
}

std::shared_ptr<UserGunData> UserDataManager::GetEquipGunData() const {
    return GetOwnGunData(UserData->SelectGunTID);
}

std::shared_ptr<UserGunData> UserDataManager::GetEquipSubWeaponData() const {
    return GetOwnGunData(UserData->SelectSubWeaponTID);
}

bool UserDataManager::IsOwnGun(int tid) const {
    return GetOwnGunData(tid) != nullptr;
}

bool UserDataManager::IsEquipGuns(int tid) const {
    return tid == UserData->SelectGunTID || tid == UserData->SelectSubWeaponTID;
}

int UserDataManager::GunLevel() const {
    return UserData->GunLevel;
}

int UserDataManager::SubGunLevel() const {
    return UserData->SubGunLevel;
}

// The level belongs to the slot, not to the gun: `tid` only selects whether the main or the sub
// counter rises.
bool UserDataManager::GunLevelup(int tid) {
    const auto gun = GetOwnGunData(tid);
    if (!gun) return false;
    if (gun->Level() >= Constant("Gun_MaxLv")) {
        ScreenLink::ShowToast("MESSAGE_06");
        return false;
    }
    // Payment is the last test, so that no later refusal can follow once the gear is spent.
    if (!TryPay(eCostType::GEAR, gun->NeedGear())) return false;

    ++(gun->Table->SlotType == GunTableData::MainSlot ? UserData->GunLevel : UserData->SubGunLevel);
    MyAnalytics::Log(fmt::format("GunLvup_{}_{}", tid, gun->Level()));
    ScreenLink::PlayLevelupSound();
    ObserverManager::Instance().OnEvent<eObserverType::Update_GunLevel>();
    return true;
}

// A null row or a gun that is not owned changes nothing and returns false. The row's slot type
// decides which of the two equipped guns is replaced.
bool UserDataManager::EquipGun(const GunTableData* row) {
    const auto gun = row ? GetOwnGunData(row->ID) : nullptr;
    if (!gun) return false;

    const bool isMain = row->SlotType == GunTableData::MainSlot;
    (isMain ? UserData->SelectGunTID : UserData->SelectSubWeaponTID) = row->ID;
    // The choice is stored even without a leader record; ChangeLeader reads it when a leader is
    // picked.
    if (const auto leader = GetLeaderUnitInfo()) {
        (isMain ? leader->SelectGun : leader->SelectSubWeapon) = gun;
        gun->SetStats(leader->ClipStats);
    }
    ObserverManager::Instance().OnEvent<eObserverType::Update_GunChange>();
    return true;
}

// Guns do not stack, so a second copy is refused just like an unknown id. This keeps one record
// per gun.
void UserDataManager::AddGun(int tid) {
    if (IsOwnGun(tid) || !RowOf<GunTableData>(tid)) return Log::Error("The gun {} is owned already or unknown", tid);
    UserData->OwnGuns.push_back(std::make_shared<UserGunData>(tid));
}
