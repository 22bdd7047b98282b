/*
 * Combines a gun's row, its skill row and the leader's shared bonuses into battle figures, afresh
 * on each call. `LoadDatas` binds `Skill`, which most figures dereference, so it must have found a
 * row first. Until `SetStats` is called, every clip bonus counts as 0.
 */
#include "player/stats/UserGunData.h"

#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"

using enum eWeaponEnhanceType;

UserGunData::UserGunData(const GunTableData* table) {
    Init(table);
    LoadDatas();
}

UserGunData::UserGunData(int tid) {
    Init(tid);
    SetIsNew(true);
    LoadDatas();
}

void UserGunData::LoadDatas() {
    if (Table) Skill = FindSkill(Table->Skill);
}

int UserGunData::Level() const {
    // Guns of one slot share a level, so a swapped-in gun needs no upgrades of its own.
    return IsMainGun() ? UserDataManager::Instance().GunLevel() : UserDataManager::Instance().SubGunLevel();
}

int UserGunData::NeedGear() const {
    return Utility::CalGunNeedGear(Level());
}

float UserGunData::AttackSpeed() const {
    return AttacksASecond(Skill->Attack_Speed);
}

float UserGunData::Cooltime() const {
    return PerMyriad(Skill->CoolTime);
}

int UserGunData::Pierce(bool) const {
    // The bonus is rounded down: a pierce of 3 with a bonus of 5000 gains 1 and becomes 4.
    return Skill->Pierce + WholeShare(Skill->Pierce, GetClipValue(ATTACK_GUN_PIERCE));
}

float UserGunData::Damage(bool, eUnitType unitType) const {
    // The shares are added before the one multiplication. An `AttackP` of 10000, a gun bonus of
    // 2000 and 3000 against the target make 1.5 times the damage.
    const int factor = Skill->AttackP + GetClipValue(IsMainGun() ? ATTACK_GUN : ATTACK_BOOM) +
                       BonusAgainst(unitType, GetClipValue(ATTACK_BOSS), GetClipValue(ATTACK_BARRACK));
    return DefaultWeaponDamage() * PerMyriad(factor);
}

float UserGunData::AddSplitRange(bool) const {
    return IsMainGun() ? 0 : PerMyriad(GetClipValue(ATTACK_BOOM_RANGE));
}

float UserGunData::SplitRange(bool isSkill) const {
    return PerMyriad(Skill->Split_Range) * (1 + AddSplitRange(isSkill));
}

float UserGunData::CalKillGold(int gold) const {
    return RaisedBy(static_cast<float>(gold), GetClipValue(KILL_GOLD));
}

std::string UserGunData::_newKey() const {
    return fmt::format("Gun_{}", TID());
}

float UserGunData::DamageAt(int level) const {
    // The leader's bonus is a share of the level-1 damage only.
    const float base = RaisedBy(static_cast<float>(Table->AttackPower), GetClipValue(ATTACK_POWER_01));
    // With an `AttackPower` of 100, a bonus of 2000 and an `EnchantP` of 10, level 3 gives 120 +
    // 20 = 140.
    return base + static_cast<float>(Table->EnchantP * (level - 1));
}
