#pragma once

#include "tables/BaseTableData.h"
#include "tables/TableEnums.h"

/// A slot machine met in battle.
struct RouletteTableData : TableDataOf<RouletteTableData, eTableType::RouletteTable> {
    eRouletteType Type{};
    int Group_ID = 0;      // its outcomes in RouletteItemTable
    int MinSlotValue = 0;  // the lowest and highest symbol of each reel
    int MaxSlotValue = 0;
    int Unlock_Stage = 0;  // met once the clear count exceeds this
    std::string Path;      // template under "Objects/Prefabs"
    std::string Info;      // not read
};
BOOST_DESCRIBE_STRUCT(RouletteTableData, (), (ID, Type, Group_ID, MinSlotValue, MaxSlotValue, Unlock_Stage, Path, Info))

/// What one combination of symbols pays.
struct RouletteItemTableData : TableDataOf<RouletteItemTableData, eTableType::RouletteItemTable> {
    int Group_ID = 0;
    int Slot_01 = 0;
    int Slot_02 = 0;
    int Slot_03 = 0;
    eRouletteRewardType Type{};
    int Value = 0;
};
BOOST_DESCRIBE_STRUCT(RouletteItemTableData, (), (ID, Group_ID, Slot_01, Slot_02, Slot_03, Type, Value))
