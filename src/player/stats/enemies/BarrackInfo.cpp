/*
 * Builds the battle state of a barrack from its table row and answers for its HP and skill
 * figures. HP is scaled by the stage through StageScaledHp at each call of MaxHp, while CurHp is
 * filled once, at construction.
 */
#include "player/stats/enemies/BarrackInfo.h"

#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"
#include "player/stats/UUID.h"
#include "player/stats/enemies/StageScaling.h"

BarrackInfo::BarrackInfo(const BarrackTableData* table)
    : Table(table), Skill_01(FindSkill(table->Skill_01)), Skill_02(FindSkill(table->Skill_02)) {
    UUID = NewUUID();
    TID = table->ID;
    CurHp = MaxHp();
}

float BarrackInfo::MaxHp() const {
    return StageScaledHp(Table->Hp, "Stage_Barrack_HPP");
}

bool BarrackInfo::IsSkill() const {
    // The row holds the threshold in ten-thousandths: with 5000, a barrack at 400 of 1000 HP
    // qualifies, as 0.4 is not above 0.5. Without a second skill the answer is false.
    return Skill_02 && CurHp / MaxHp() <= PerMyriad(Table->ConditionalSkill_02);
}

float BarrackInfo::Cooltime_01() const {
    return PerMyriad(SkillOrZeros(Skill_01).CoolTime);
}

float BarrackInfo::Cooltime_02() const {
    return PerMyriad(SkillOrZeros(Skill_02).CoolTime);
}

float BarrackInfo::AttackSpeed_01() const {
    return PerMyriad(SkillOrZeros(Skill_01).Attack_Speed);
}

float BarrackInfo::AttackSpeed_02() const {
    return PerMyriad(SkillOrZeros(Skill_02).Attack_Speed);
}
