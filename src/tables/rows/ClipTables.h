#pragma once

#include <array>

#include "tables/BaseTableData.h"
#include "tables/TableEnums.h"

/// A clip: graded equipment that gives its wearer one bonus.
struct ClipTableData : TableDataOf<ClipTableData, eTableType::ClipTable> {
    bool isRoulette = false;  // not read
    eClipPartType Type{};     // the class of weapon that it serves
    short StartGrade = 0;     // the lowest grade at which it is drawn
    eWeaponEnhanceType EnhanceType{};
    int Stat = 0;      // at StartGrade
    int StatP = 0;     // added by each further grade
    std::string Name;  // text key
    std::string Info;  // text key
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(ClipTableData, (), (ID, isRoulette, Type, StartGrade, EnhanceType, Stat, StatP, Name, Info, Icon))

/// What stages drop up to a clear count. The rates are relative weights of the six grades.
struct ClipDropTableData : TableDataOf<ClipDropTableData, eTableType::ClipDropTable> {
    int Difficulty = 0;  // the highest clear count that the row covers
    short Box_01 = 0;    // clips of the mid-stage reward
    short Box_02 = 0;    // clips of the clear
    int Normal_rate = 0;
    int Rare_rate = 0;
    int Magic_rate = 0;
    int Epic_rate = 0;
    int Regend_rate = 0;
    int Mythic_rate = 0;
    int Gear = 0;     // of the mid-stage reward
    int Crystal = 0;  // of the clear
};
BOOST_DESCRIBE_STRUCT(ClipDropTableData, (),
                      (ID, Difficulty, Box_01, Box_02, Normal_rate, Rare_rate, Magic_rate, Epic_rate, Regend_rate,
                       Mythic_rate, Gear, Crystal))

/// A clip gacha. The rates are relative weights of the six grades.
struct GachaTableData : TableDataOf<GachaTableData, eTableType::GachaTable> {
    bool IsShop = false;  // sold in the shop, and drawn from a random stream of its own
    bool IsList = false;  // a list entry rather than a main offer
    eClipPartType Type{};
    int GroupID = 0;        // the gachas of a group share one pity count
    int GachaCount_04 = 0;  // draws until an EPIC clip is certain; 0: never
    int Rate_01 = 0;
    int Rate_02 = 0;
    int Rate_03 = 0;
    int Rate_04 = 0;
    int Rate_05 = 0;
    int Rate_06 = 0;
    eCostType Need_Type{};
    int Need_Value = 0;  // the price of one draw
    eBuyLimitedType BuyType{};
    short Limits = 0;     // purchases per period
    int Limits_Time = 0;  // seconds between purchases
    std::string Name;     // text key
    std::string Info;     // text key
    std::string Icon;

    std::array<int, 6> Rates() const { return {Rate_01, Rate_02, Rate_03, Rate_04, Rate_05, Rate_06}; }
};
BOOST_DESCRIBE_STRUCT(GachaTableData, (),
                      (ID, IsShop, IsList, Type, GroupID, GachaCount_04, Rate_01, Rate_02, Rate_03, Rate_04, Rate_05,
                       Rate_06, Need_Type, Need_Value, BuyType, Limits, Limits_Time, Name, Info, Icon))
