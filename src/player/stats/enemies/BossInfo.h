#pragma once

#include "player/stats/enemies/MobileEnemyInfo.h"
#include "tables/rows/EnemyTables.h"

class BossStageInfoData;

/// The boss of one fight. It keeps the damage of the earlier fights at this difficulty, but has at least 1 HP left.
class BossInfo final : public MobileEnemyInfo {
public:
    BossInfo(const BossStageInfoData& stageInfo, std::string uuid, int line);

    float MaxHp() const override { return _MaxHp; }
    eUnitType UnitType() const override { return eUnitType::BOSS; }
    float Size() const override { return Table->Size; }
    bool IsLongAtt() const override { return false; }

    // The figures of a skill that it lacks are 0.
    float Cooltime_01() const;  // seconds
    float Cooltime_02() const;
    int AttackCount_01() const;
    int AttackCount_02() const;
    float AttackSpeed_01() const;  // attacks a second
    float AttackSpeed_02() const;
    float Damage_01() const;
    float Damage_02() const;

    const BossTableData* Table;
    const SkillTableData* Skill_01;
    const SkillTableData* Skill_02;
    float HpGold;  // paid out over its whole HP

private:
    float BaseMoveSpeed() const override { return Table->MoveSpeed; }

    float _MaxHp;
};
