/*
 * Builds the battle state of an enemy from its row and the player's stage, and answers for its HP,
 * reach and attack figures. The stage's share of the damage is fixed at creation, whereas MaxHp is
 * worked out at each call.
 */
#include "player/stats/enemies/EnemyInfo.h"

#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"
#include "player/stats/enemies/StageScaling.h"

EnemyInfo::EnemyInfo(const EnemyTableData* table, std::string uuid, Vec3 startPos, int line)
    : Table(table),
      Skill(FindSkill(table->Skill_01)),
      AddDamage(static_cast<float>(StageGrowth(table->AttackPower, "Stage_Monster_AttackP"))) {
    UUID = std::move(uuid);
    TID = table->ID;
    StartPos = startPos;
    StartLine = line;
    // Comes after Table is set, because MaxHp reads it.
    CurHp = MaxHp();
}

float EnemyInfo::MaxHp() const {
    return StageScaledHp(Table->HP, "Stage_Monster_HPP");
}

bool EnemyInfo::IsLongAtt() const {
    const int kind = Table->Type;
    // Reach does not follow from flight: of the kinds 6 to 8 that IsFlight accepts, 8 is not
    // long-range.
    return kind == 2 || kind == 6 || kind == 7 || kind == 10;
}

float EnemyInfo::Cooltime_01() const {
    return PerMyriad(SkillOrZeros(Skill).CoolTime);
}

int EnemyInfo::AttackCount_01() const {
    return SkillOrZeros(Skill).AttackCount;
}

float EnemyInfo::AttackSpeed_01() const {
    return PerMyriad(SkillOrZeros(Skill).Attack_Speed);
}
