#pragma once

#include <string>

#include "player/stats/UnitType.h"
#include "tables/TableEnums.h"

class BaseUnit;

/// A shooter as its projectiles and skill objects see it: a box weapon or one of the leader's guns. `isSkill` selects
/// the figures of the skill over those of the regular attack. Nothing is cached, and every chance is drawn anew.
class IWeaponData {
public:
    virtual ~IWeaponData() = default;

    virtual bool IsSkillStun(bool isSkill) const = 0;
    /// The strength of this hit's knock-back; 0 for none.
    virtual float Knockback(bool isSkill) const = 0;
    /// This hit kills outright.
    virtual bool IsExecution() const = 0;
    /// The targets that a projectile passes through.
    virtual int Pierce(bool isSkill) const = 0;
    virtual float Damage(bool isSkill, eUnitType unitType) const = 0;
    /// The part of the splash that comes from bonuses.
    virtual float AddSplitRange(bool isSkill) const = 0;
    /// The splash radius, in world units.
    virtual float SplitRange(bool isSkill) const = 0;
    /// World units a second.
    virtual float ProjectileSpeed(bool isSkill) const = 0;
    virtual const std::string& HitEffect(bool isSkill) const = 0;
    virtual const std::string& HitSound(bool isSkill) const = 0;
    /// Follows a hit that left the target alive.
    virtual void OnHIT(bool isSkill, BaseUnit& target) = 0;
    /// What a kill pays when the victim is worth `gold`.
    virtual float CalKillGold(int gold) const = 0;
    virtual void OnKill(bool isSkill, bool isAutoSkill, BaseUnit& unit) = 0;
    virtual int GetEnhanceValue(eWeaponEnhanceType type) const = 0;

protected:
    /// The per-myriad damage bonus against a kind of unit, given the two bonuses that there are.
    static int BonusAgainst(eUnitType unitType, int againstBoss, int againstBarrack) {
        if (unitType == eUnitType::BOSS) return againstBoss;
        return unitType == eUnitType::BARRACK ? againstBarrack : 0;
    }
};
