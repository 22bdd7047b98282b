#pragma once

#include "tables/BaseTableData.h"
#include "tables/TableEnums.h"

/// A survivor, who strengthens the box that they sit in and its weapon.
struct SurvivorTableData : TableDataOf<SurvivorTableData, eTableType::SurvivorTable> {
    int GroupID = 0;     // shared with the survivor's costume pieces
    int Add_HP = 0;      // per myriad, at level 1
    int Add_Attack = 0;  // per myriad, at level 1
    int HP_UP = 0;       // per myriad, added by each further level
    int Attack_UP = 0;   // per myriad, added by each further level
    float Size = 0;
    eModelAniType AniType{};
    std::string Path;
    std::string Name;  // text key
    std::string Info;  // not read
    std::string Icon;
    eUnlockType UnlockType{};
    int UnlockValue = 0;
    std::string Sound_01;  // voice when seated or confirmed
    std::string Sound_02;  // voice when shown or picked
    std::string Sound_03;  // not read
};
BOOST_DESCRIBE_STRUCT(SurvivorTableData, (),
                      (ID, GroupID, Add_HP, Add_Attack, HP_UP, Attack_UP, Size, AniType, Path, Name, Info, Icon,
                       UnlockType, UnlockValue, Sound_01, Sound_02, Sound_03))

/// One level of any survivor.
struct SurvivorEXPTableData : TableDataOf<SurvivorEXPTableData, eTableType::SurvivorEXPTable> {
    short Level = 0;
    short Need_Card = 0;     // to reach the next level; 0 marks the highest
    int MountClipCount = 0;  // clip slots open at this level
};
BOOST_DESCRIBE_STRUCT(SurvivorEXPTableData, (), (ID, Level, Need_Card, MountClipCount))

/// A head or a body of a survivor.
struct CostumTableData : TableDataOf<CostumTableData, eTableType::CostumTable> {
    int GroupID = 0;
    eSkinPartType SkinPart{};
    eStatType StatType_01{};  // the wearer's bonus
    int StatValue_01 = 0;     // per myriad
    eStatType StatType_02{};  // the whole team's bonus for owning it
    int StatValue_02 = 0;     // per myriad
    eUnlockType UnlockType{};
    int UnlockValue = 0;  // stage clears to exceed, or the price in crystals
    float Size = 0;       // not read
    std::string Path;     // template under "Units/Players/Prefabs/Heads" or "Bodys"
    std::string Name;     // text key
    std::string Info;     // text key
    std::string Icon;

    /// The survivor of the piece's group, or null.
    const SurvivorTableData* Wearer() const;
};
BOOST_DESCRIBE_STRUCT(CostumTableData, (),
                      (ID, GroupID, SkinPart, StatType_01, StatValue_01, StatType_02, StatValue_02, UnlockType,
                       UnlockValue, Size, Path, Name, Info, Icon))
