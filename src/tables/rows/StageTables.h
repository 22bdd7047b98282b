#pragma once

#include <vector>

#include "framework/scenes/SceneType.h"
#include "tables/BaseTableData.h"

struct WeaponTableData;

/// What a stage and a boss stage have in common.
struct IStageTableData : NumberedTableData {
    int Next_ID = 0;  // the stage that follows a clear
    int Box_ID = 0;   // the BoxTable group that the car is built from
    int Weapon_ID_01 = 0;
    int Weapon_ID_02 = 0;
    int Weapon_ID_03 = 0;
    std::string Name;  // text key
    std::string Path;  // template under "Stages/Prefabs/"
    std::string BGM;

    virtual eSceneType SceneType() const = 0;

    /// The weapons on sale in this stage, cheapest first. One that the player does not own gives way to the first owned
    /// weapon of its class, and is left out when there is none.
    std::vector<const WeaponTableData*> Weapons() const;
};

/// A stage. Its barracks are the BarrackTable rows that name it.
struct StageTableData : TableDataOf<StageTableData, eTableType::StageTable, IStageTableData> {
    int Barrack_ID = 0;  // not read

    eSceneType SceneType() const override { return eSceneType::Stage; }
};
BOOST_DESCRIBE_STRUCT(StageTableData, (),
                      (ID, Next_ID, Box_ID, Weapon_ID_01, Weapon_ID_02, Weapon_ID_03, Barrack_ID, Name, Path, BGM))

/// A boss fight. Its rewards grow by one step every few difficulty levels.
struct BossStageTableData : TableDataOf<BossStageTableData, eTableType::BossStageTable, IStageTableData> {
    int BossTID = 0;
    int DropGear = 0;      // difficulty levels per step of the gear reward
    int DropWeapon = 0;    // difficulty levels per extra weapon card
    int DropSurvivor = 0;  // difficulty levels per extra survivor card
    std::string Img;       // the portrait in the boss list

    eSceneType SceneType() const override { return eSceneType::Boss; }
};
BOOST_DESCRIBE_STRUCT(BossStageTableData, (),
                      (ID, Next_ID, Box_ID, Weapon_ID_01, Weapon_ID_02, Weapon_ID_03, BossTID, DropGear, DropWeapon,
                       DropSurvivor, Path, Name, Img, BGM))

/// One barrack in a stage's chain.
struct BarrackTableData : TableDataOf<BarrackTableData, eTableType::BarrackTable> {
    int Stage = 0;
    int Number = 0;  // its place in the chain, from 1
    int Hp = 0;      // before stage scaling
    int AttackPower = 0;
    int Skill_01 = 0;
    int Skill_02 = 0;
    int ConditionalSkill_02 = 0;  // per myriad: the share of HP at or below which Skill_02 is used
    int WaveUnitGroupID = 0;
    int EnermyGroupID = 0;
    std::string Prefab;      // template under "Units/Barracks/Prefabs/"
    int HP_Gold = 0;         // paid out hit by hit over its whole HP
    int Drop_Gold = 0;       // paid when it falls
    std::string DeatnSound;  // not read
};
BOOST_DESCRIBE_STRUCT(BarrackTableData, (),
                      (ID, Stage, Number, Hp, AttackPower, Skill_01, Skill_02, ConditionalSkill_02, WaveUnitGroupID,
                       EnermyGroupID, Prefab, HP_Gold, Drop_Gold, DeatnSound))

/// A wave: how many enemies of each kind are spread over a window of the spawner's time. A group's last wave repeats.
struct WaveUnitTableData : TableDataOf<WaveUnitTableData, eTableType::WaveUnitTable> {
    static constexpr int KindCount = 10;

    int GroupID = 0;
    int Start_Time = 0;  // seconds
    int End_Time = 0;    // seconds
    short Type_01_Count = 0;
    short Type_02_Count = 0;
    short Type_03_Count = 0;
    short Type_04_Count = 0;
    short Type_05_Count = 0;
    short Type_06_Count = 0;
    short Type_07_Count = 0;
    short Type_08_Count = 0;
    short Type_09_Count = 0;
    short Type_10_Count = 0;

    /// The count of an enemy kind from 1 to KindCount; 0 for any other number.
    int CountOf(int kind) const;
};
BOOST_DESCRIBE_STRUCT(WaveUnitTableData, (),
                      (ID, GroupID, Start_Time, End_Time, Type_01_Count, Type_02_Count, Type_03_Count, Type_04_Count,
                       Type_05_Count, Type_06_Count, Type_07_Count, Type_08_Count, Type_09_Count, Type_10_Count))
