#pragma once

#include "tables/BaseTableData.h"
#include "tables/TableEnums.h"

/// A debuff. A unit keeps one of each row at a time, and a repeated hit renews it.
struct DebuffTableData : TableDataOf<DebuffTableData, eTableType::DebuffTable> {
    eBuffType Type{};
    int Value = 0;          // per myriad: the share of the speed that is taken away
    int Duration = 0;       // per myriad of a second
    std::string HitEffect;  // not read
};
BOOST_DESCRIBE_STRUCT(DebuffTableData, (), (ID, Type, Value, Duration, HitEffect))

/// An attack of a weapon, gun, enemy, barrack or boss.
struct SkillTableData : TableDataOf<SkillTableData, eTableType::SkillTable> {
    const DebuffTableData* Debuff = nullptr;  // linked from DebuffTID

    eSkillType Type{};
    int AttackP = 0;       // per myriad of the shooter's damage; for SPAWN_BOMB_MAN, the bomb's SkillTable row
    int Attack_Speed = 0;  // per myriad: attacks a second
    int AttackCount = 0;   // attacks per volley
    int CoolTime = 0;      // per myriad of a second
    int Arrow_Count = 0;   // projectiles per shot
    int Pierce = 0;
    int KnockBack = 0;
    int Attack_Range = 0;        // world units
    int Split_Range = 0;         // per myriad of a world unit: the splash radius
    float Projectile_Speed = 0;  // world units a second
    std::string HitEffect;       // template under "Effect/Prefabs/"; a walker's melee attack plays it as a sound
    int DebuffTID = 0;
    float Scale = 0;
    std::string Prefab;  // template under "Skill/Prefabs/"
    std::string Icon_Skill;
    std::string HitSound;
    std::string Sound_01;  // when it fires
    std::string Sound_02;  // instead, for the last shot of a volley

    void LoadData() override;
};
BOOST_DESCRIBE_STRUCT(SkillTableData, (),
                      (ID, Type, AttackP, Attack_Speed, AttackCount, CoolTime, Arrow_Count, Pierce, KnockBack,
                       Attack_Range, Split_Range, Projectile_Speed, HitEffect, DebuffTID, Scale, Prefab, Icon_Skill,
                       HitSound, Sound_01, Sound_02))
