#pragma once

#include "player/stats/enemies/MobileEnemyInfo.h"
#include "tables/rows/EnemyTables.h"

/// A zombie or a flier, as strong as the player's stage makes it.
class EnemyInfo final : public MobileEnemyInfo {
public:
    EnemyInfo(const EnemyTableData* table, std::string uuid, Vec3 startPos, int line);

    float MaxHp() const override;
    eUnitType UnitType() const override { return eUnitType::ENEMY; }
    float Size() const override { return Table->Size; }

    bool IsLongAtt() const override;
    bool IsElite() const { return Table->Type >= 3 && Table->Type <= 5; }
    bool IsFlight() const { return Table->Type >= 6 && Table->Type <= 8; }
    bool IsMoveBack() const { return MoveBackTarget.Get() != nullptr; }

    float Damage() const { return static_cast<float>(Table->AttackPower) + AddDamage; }
    // The attack's figures are 0 for an enemy without a skill.
    float Cooltime_01() const;  // seconds
    int AttackCount_01() const;
    float AttackSpeed_01() const;  // attacks a second
    /// An attack has begun: starts the wait for the next.
    void Attack() { AttDelay = Cooltime_01(); }

    const EnemyTableData* Table;
    const SkillTableData* Skill;
    float AttDelay = 0;  // seconds until it may attack; the unit counts it down
    bool IsGround = false;
    TargetHandle<BaseUnit> MoveBackTarget;  // who is pushing it back
    float AddDamage;                        // the stage's share of the damage, fixed at its creation

private:
    float BaseMoveSpeed() const override { return Table->MoveSpeed; }
};
