/*
 * Builds the battle state of a boss from the stage's boss data and derives its skill figures from
 * two skill rows. Maximum HP and gold are copied at construction, so they stay fixed for the
 * fight.
 */
#include "player/stats/enemies/BossInfo.h"

#include "player/stats/BossStageInfoData.h"
#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"

// BossTable must not be null, since the skill lookups read it at once. BossRemainHp is subtracted,
// so it counts HP already lost: 1000 with 300 lost starts at 700, and with 1000 lost at 1.
BossInfo::BossInfo(const BossStageInfoData& stageInfo, std::string uuid, int line)
    : Table(stageInfo.BossTable),
      Skill_01(FindSkill(Table->Skill_01)),
      Skill_02(FindSkill(Table->Skill_02)),
      HpGold(stageInfo.HpGold()),
      _MaxHp(stageInfo.MaxHp()) {
    UUID = std::move(uuid);
    TID = stageInfo.TID();
    StartLine = line;
    // A boss that was dead on arrival could never be killed.
    CurHp = std::max(1.0f, _MaxHp - stageInfo.BossRemainHp);
}

float BossInfo::Cooltime_01() const {
    return PerMyriad(SkillOrZeros(Skill_01).CoolTime);
}

float BossInfo::Cooltime_02() const {
    return PerMyriad(SkillOrZeros(Skill_02).CoolTime);
}

int BossInfo::AttackCount_01() const {
    return SkillOrZeros(Skill_01).AttackCount;
}

int BossInfo::AttackCount_02() const {
    return SkillOrZeros(Skill_02).AttackCount;
}

float BossInfo::AttackSpeed_01() const {
    return PerMyriad(SkillOrZeros(Skill_01).Attack_Speed);
}

float BossInfo::AttackSpeed_02() const {
    return PerMyriad(SkillOrZeros(Skill_02).Attack_Speed);
}

float BossInfo::Damage_01() const {
    // AttackP is a share of the boss's power: 15000 with a power of 200 deals 300.
    return PerMyriad(SkillOrZeros(Skill_01).AttackP) * static_cast<float>(Table->AttackPower);
}

float BossInfo::Damage_02() const {
    return PerMyriad(SkillOrZeros(Skill_02).AttackP) * static_cast<float>(Table->AttackPower);
}
