#pragma once

#include "tables/BaseTableData.h"

/// An enemy. Its kind decides how waves count it and how the battle places it: 1 and 9 walk, 2 and 10 attack from
/// afar, 3 to 5 are elite, 6 to 8 fly, and 5 and 8 are big, one at a time.
struct EnemyTableData : TableDataOf<EnemyTableData, eTableType::EnemyTable> {
    int GroupID = 0;
    short Type = 0;       // the kind, 1 to 10
    int Mass = 0;         // weight class
    int HP = 0;           // before stage scaling
    int AttackPower = 0;  // before stage scaling
    float MoveSpeed = 0;  // world units a second
    int Skill_01 = 0;
    int DieSpawnGroupID = 0;  // the SpawnTable group that appears where it dies
    float Size = 0;
    std::string Path;  // template under "Units/Enemys/Prefabs/"
    int KillGold = 0;
    std::string AppearSound;
    std::string DeathSound;
    std::string AniName;  // the prefix of its animation names
    int AtlasIndex = 0;   // the head that may pop off when it dies
};
BOOST_DESCRIBE_STRUCT(EnemyTableData, (),
                      (ID, GroupID, Type, Mass, HP, AttackPower, MoveSpeed, Skill_01, DieSpawnGroupID, Size, Path,
                       KillGold, AppearSound, DeathSound, AniName, AtlasIndex))

/// One of the enemies that another leaves behind when it dies.
struct SpawnTableData : TableDataOf<SpawnTableData, eTableType::SpawnTable> {
    int GroupID = 0;
    int SpawnTID = 0;  // EnemyTable row
};
BOOST_DESCRIBE_STRUCT(SpawnTableData, (), (ID, GroupID, SpawnTID))

/// A boss, as it is at difficulty 1.
struct BossTableData : TableDataOf<BossTableData, eTableType::BossTable> {
    int Hp = 0;
    int Mass = 0;  // not read
    int AttackPower = 0;
    int HPP = 0;          // per myriad: the factor on Hp and HP_Gold for each further difficulty level
    float MoveSpeed = 0;  // world units a second
    float Size = 0;
    int AIType = 0;  // 1: one attack; 2: a second attack, and a skill from half HP
    int Skill_01 = 0;
    int Skill_02 = 0;
    std::string Prefab;      // template under "Units/Enemys/Prefabs/", and the prefix of its animation names
    int HP_Gold = 0;         // paid out hit by hit over its whole HP
    std::string DeatnSound;  // not read
};
BOOST_DESCRIBE_STRUCT(BossTableData, (),
                      (ID, Hp, Mass, AttackPower, HPP, MoveSpeed, Size, AIType, Skill_01, Skill_02, Prefab, HP_Gold,
                       DeatnSound))
