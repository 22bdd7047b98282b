/*
 * Turns a weapon's table rows into the figures of its attack and skill, adding the abilities in
 * UserWeaponData and the enhancements of the battle. The figures are worked out at each call, so a
 * new enhancement shows at the next one. The regular attack mostly reads Skill_01 directly and
 * needs a bound weapon, while the skill goes through SkillOf, which allows for a missing row. Some
 * bonuses are shares that raise a figure in proportion, and others are amounts added to the row's
 * value.
 */
#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"
#include "player/stats/WeaponData.h"

using enum eWeaponEnhanceType;

namespace {

/// A count with a per-myriad share of itself added, in whole ones.
int RaisedCount(int count, int share) {
    // A count of 2 with a share of 5000 becomes 3.
    return count + WholeShare(count, share);
}

/// A uniform size that is stretched along y and z by per-myriad amounts.
Vec3 Stretched(float size, int y, int z) {
    // The amounts are added to the size and do not multiply it: size 1.5 with y = 2000 gives 1.7,
    // not 1.8.
    return {size, size + PerMyriad(y), size + PerMyriad(z)};
}

}  // namespace

const SkillTableData& WeaponData::SkillOf(bool isSkill) const {
    return SkillOrZeros(isSkill ? Skill_02 : Skill_01);
}

float WeaponData::DefualtDamage() const {
    // Level() includes the extra levels taken, and Exp() then compounds the upgrades of this level
    // on top. ATTACK_POWER_01 is applied here, in the base that Damage uses for both kinds of
    // shot, so it strengthens the skill as well.
    const float atLevel = UserWeaponData->GetCalDamage(LevelupTable, Level());
    return Compounded(RaisedBy(atLevel, GetEnhanceValue(ATTACK_POWER_01)), LevelupTable->AttackP, Exp());
}

float WeaponData::Damage(bool isSkill, eUnitType unitType) const {
    int factor = SkillOf(isSkill).AttackP;
    if (isSkill) factor += GetEnhanceValue(ATTACK_POWER_02) + Ability(eWeaponAbilityType::SKILL_POWER);
    // Bonuses are summed with the row's factor before the one multiplication, so they do not
    // compound: 15000 + 3000 + 2000 makes 20000, which turns a base of 100 into 200.
    factor += BonusAgainst(unitType, GetEnhanceValue(ATTACK_BOSS), GetEnhanceValue(ATTACK_BARRACK));
    return DefualtDamage() * PerMyriad(factor);
}

float WeaponData::Cooltime_01() const {
    // The reduction is an amount of time in the row's own unit, not a share: 20000 less 5000 is
    // 1.5 seconds. A negative sum counts as 0, so it cannot lengthen the wait.
    const int reduction = Ability(eWeaponAbilityType::COOLTIME) + GetEnhanceValue(COOLTIME);
    return PerMyriad(Skill_01->CoolTime - std::max(reduction, 0));
}

float WeaponData::Cooltime_02() const {
    // The cooldown of the skill comes from its row alone; the COOLTIME bonuses shorten just the
    // regular attack.
    return PerMyriad(SkillOf(true).CoolTime);
}

float WeaponData::AttackCount_01() const {
    // The ability applies to both counts, the enhancement to this one. The result keeps its
    // fraction, unlike the arrow counts: 3 with a share of 5000 is 4.5.
    const int share = Ability(eWeaponAbilityType::ATTACK_COUNT) + GetEnhanceValue(ATTACK_COUNT_01);
    return RaisedBy(static_cast<float>(Skill_01->AttackCount), share);
}

float WeaponData::AttackCount_02() const {
    const int share = Ability(eWeaponAbilityType::ATTACK_COUNT) + GetEnhanceValue(ATTACK_COUNT_02);
    return RaisedBy(static_cast<float>(SkillOf(true).AttackCount), share);
}

float WeaponData::AttackSpeed_01() const {
    // The bonus is added in the row's unit before the conversion, so it is not a share of the
    // speed.
    return AttacksASecond(Skill_01->Attack_Speed + GetEnhanceValue(ATTACK_SPEED_01));
}

float WeaponData::AttackSpeed_02() const {
    return AttacksASecond(SkillOf(true).Attack_Speed + GetEnhanceValue(ATTACK_SPEED_02));
}

int WeaponData::ArrowCount_01() const {
    return RaisedCount(Skill_01->Arrow_Count, GetEnhanceValue(ARROW_COUNT_01));
}

int WeaponData::ArrowCount_02() const {
    return RaisedCount(SkillOf(true).Arrow_Count, GetEnhanceValue(ARROW_COUNT_02));
}

int WeaponData::Pierce(bool isSkill) const {
    return RaisedCount(SkillOf(isSkill).Pierce, GetEnhanceValue(isSkill ? PIERCE_02 : PIERCE_01));
}

float WeaponData::AddSplitRange(bool isSkill) const {
    return PerMyriad(GetEnhanceValue(isSkill ? SPLIT_RANGE_02 : SPLIT_RANGE_01));
}

float WeaponData::SplitRange(bool isSkill) const {
    return PerMyriad(SkillOf(isSkill).Split_Range) + AddSplitRange(isSkill);
}

float WeaponData::ProjectileSpeed(bool isSkill) const {
    const int share = GetEnhanceValue(isSkill ? PROJECTILE_SPEED_02 : PROJECTILE_SPEED_01);
    return RaisedBy(SkillOf(isSkill).Projectile_Speed, share);
}

Vec3 WeaponData::Scale_01() const {
    // The ability enlarges x, y and z alike, before the stretch; Scale_02 does not get it.
    const float size = Skill_01->Scale + PerMyriad(Ability(eWeaponAbilityType::SCALE));
    return Stretched(size, GetEnhanceValue(SCALE_Y_01), GetEnhanceValue(SCALE_Z_01));
}

Vec3 WeaponData::Scale_02() const {
    return Stretched(SkillOf(true).Scale, GetEnhanceValue(SCALE_Y_02), GetEnhanceValue(SCALE_Z_02));
}

int WeaponData::EnergyCost() const {
    return Table()->EnergyCost - WholeShare(Table()->EnergyCost, GetEnhanceValue(SKILL_COST));
}

int WeaponData::GetAutoSkillCount() const {
    // Anything below 0 becomes 0, which UpdateData and OnKill take to mean that no automatic skill
    // exists.
    return std::max(WholeUnits(GetEnhanceValue(AUTO_SKILL)), 0);
}

float WeaponData::CalKillGold(int gold) const {
    return RaisedBy(static_cast<float>(gold), GetEnhanceValue(KILL_GOLD));
}

bool WeaponData::IsSkillStun(bool isSkill) const {
    // Each call rolls afresh, so a caller that needs the answer twice for one hit must keep it.
    return RollChance(isSkill ? Ability(eWeaponAbilityType::STURN_02) + GetEnhanceValue(STURN_02)
                              : Ability(eWeaponAbilityType::STURN_01) + GetEnhanceValue(STURN_01));
}

bool WeaponData::IsExecution() const {
    return RollChance(GetEnhanceValue(EXECUTION));
}

float WeaponData::Knockback(bool isSkill) const {
    // A skill's push is its row's strength raised by a share, so a strength of 0 stays 0. A
    // regular attack with a strength of its own pushes without a roll, and one without has a
    // chance of a push of 1.
    const auto strength = static_cast<float>(std::max(SkillOf(isSkill).KnockBack, 0));
    if (isSkill) return RaisedBy(strength, GetEnhanceValue(SKILL_ADD_KNOCKBACK));
    if (strength > 0) return strength;
    return RollChance(Ability(eWeaponAbilityType::KNOCK_BACK) + GetEnhanceValue(KNOCK_BACK)) ? 1 : 0;
}
