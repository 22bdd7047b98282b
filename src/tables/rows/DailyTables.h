#pragma once

#include "tables/BaseTableData.h"
#include "tables/TableEnums.h"

struct ProductItemTableData;

/// A daily mission.
struct MissionTableData : TableDataOf<MissionTableData, eTableType::MissionTable> {
    short NumberMin = 0;  // the slot of the day that it may fill, from 1
    short NumberMax = 0;  // not read
    eMissionType Type{};
    int Need = 0;
    int Reward = 0;    // crystals
    std::string Info;  // text key
};
BOOST_DESCRIBE_STRUCT(MissionTableData, (), (ID, NumberMin, NumberMax, Type, Need, Reward, Info))

/// A pass with a free and a bought track of rewards.
struct PassTableData : TableDataOf<PassTableData, eTableType::PassTable> {
    ePassType Type{};
    int FreeItemGroupID = 0;
    int BuyItemGroupID = 0;
    std::string Name;     // text key
    std::string Info;     // text key
    int Timer = 0;        // hours, from the midnight that began its first day
    short UnLockTID = 0;  // UnlockTable row
};
BOOST_DESCRIBE_STRUCT(PassTableData, (), (ID, Type, FreeItemGroupID, BuyItemGroupID, Name, Info, Timer, UnLockTID))

/// The reward of one level on one track of a pass.
struct PassItemTableData : TableDataOf<PassItemTableData, eTableType::PassItemTable> {
    const ProductItemTableData* Item = nullptr;  // linked from Item_ID

    int GroupID = 0;
    int Level = 0;
    int Item_ID = 0;
    std::string Name;  // not read
    std::string Info;  // text key

    void LoadData() override;
};
BOOST_DESCRIBE_STRUCT(PassItemTableData, (), (ID, GroupID, Level, Item_ID, Name, Info))

/// An event. The remote configuration says which one runs.
struct EventTableData : TableDataOf<EventTableData, eTableType::EventTable> {
    int Group = 0;       // its days in EventItemTable
    std::string Title;   // text key
    int BuyStoreID = 0;  // the package that adds each day's second reward
    int UnlockTID = 0;
};
BOOST_DESCRIBE_STRUCT(EventTableData, (), (ID, Group, Title, BuyStoreID, UnlockTID))

/// One day of an event.
struct EventItemTableData : TableDataOf<EventItemTableData, eTableType::EventItemTable> {
    int PrevValue = 0;  // linked: the Need of the day before

    int GroupID = 0;
    short Day = 0;  // from 1
    eMissionType Type{};
    int Need = 0;
    int ProductTID_01 = 0;
    int ProductTID_02 = 0;  // added by the event pass
    std::string Info;       // text key
    std::string Name;       // text key

    void LoadData() override;
};
BOOST_DESCRIBE_STRUCT(EventItemTableData, (), (ID, GroupID, Day, Type, Need, ProductTID_01, ProductTID_02, Info, Name))

/// The reward of one attendance day.
struct AttendTableData : TableDataOf<AttendTableData, eTableType::AttendTable> {
    int Day = 0;          // from 1
    bool IsLoop = false;  // not read
    eRewardType RewardType{};
    std::string Info;  // text key
    int Value = 0;     // a survivor, a costume piece or a clip grade, by RewardType
    int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(AttendTableData, (), (ID, Day, IsLoop, RewardType, Info, Value, Amount))

/// A notice that the remote configuration can ask for.
struct NoticeTableData : TableDataOf<NoticeTableData, eTableType::NoticeTable> {
    std::string Title;  // text key
    std::string Info;   // text key
    int Reward = 0;     // the ProductItemTable group given with it, once
};
BOOST_DESCRIBE_STRUCT(NoticeTableData, (), (ID, Title, Info, Reward))
