#pragma once

#include "player/stats/BaseUnitInfo.h"
#include "tables/rows/StageTables.h"

/// A barrack. Its HP grows with the player's stage, and its damage does not.
class BarrackInfo final : public BaseUnitInfo {
public:
    explicit BarrackInfo(const BarrackTableData* table);

    float MaxHp() const override;
    eUnitType UnitType() const override { return eUnitType::BARRACK; }
    float Size() const override { return 1; }
    float MoveSpeed() const override { return 0; }
    bool IsLongAtt() const override { return true; }

    float Damage() const { return static_cast<float>(Table->AttackPower); }
    // The figures of a skill that it lacks are 0.
    float Cooltime_01() const;  // seconds
    float Cooltime_02() const;
    float AttackSpeed_01() const;  // attacks a second
    float AttackSpeed_02() const;
    /// It is hurt enough to use its second skill.
    bool IsSkill() const;

    const BarrackTableData* Table;
    const SkillTableData* Skill_01;
    const SkillTableData* Skill_02;
};
