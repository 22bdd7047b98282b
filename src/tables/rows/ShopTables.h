#pragma once

#include <vector>

#include "tables/BaseTableData.h"
#include "tables/TableEnums.h"

/// One thing granted. An offer gives every item of its group, in table order.
struct ProductItemTableData : TableDataOf<ProductItemTableData, eTableType::ProductItemTable> {
    int Group_ID = 0;
    eProductType Type{};
    int Value = 0;  // an amount; a row's ID for GACHA_CLIP, SURVIVOR and COSTUME
};
BOOST_DESCRIBE_STRUCT(ProductItemTableData, (), (ID, Group_ID, Type, Value))

/// A currency offer of the shop.
struct CurrencyTableData : TableDataOf<CurrencyTableData, eTableType::CurrencyTable> {
    std::vector<const ProductItemTableData*> Items;  // linked from Item_Group_ID

    eProductType Type{};  // the section of the shop
    int Item_Group_ID = 0;
    eCostType Need_Type{};
    int Need_Value = 0;  // crystals
    eBuyLimitedType BuyType{};
    short Limits = 0;     // purchases per period
    int Limits_Time = 0;  // seconds between purchases; for a TIME limit, also the period in hours
    std::string Name;     // text key
    std::string Info;     // not read
    std::string Icon;

    void LoadData() override;
};
BOOST_DESCRIBE_STRUCT(CurrencyTableData, (),
                      (ID, Type, Item_Group_ID, Need_Type, Need_Value, BuyType, Limits, Limits_Time, Name, Info, Icon))

/// A package, listed in the shop or popped up in the lobby.
struct PackageTableData : TableDataOf<PackageTableData, eTableType::PackageTable> {
    const PackageTableData* NextTable = nullptr;          // linked from Next_ID
    mutable const PackageTableData* PrevTable = nullptr;  // set by the link step of the package that names this one
    std::vector<const ProductItemTableData*> Items;       // linked from Item_Group_ID; empty for a popup package

    int Slot = 0;  // display order
    int GroupID = 0;
    int Next_ID = 0;  // offered in this one's place once it is sold out
    eAppearPackageType AppearType{};
    bool IsOnceBuy = false;
    int Item_Group_ID = 0;  // a ProductItemTable group; for a popup package, a PopupPackageTable group
    eBuyLimitedType BuyType{};
    short Limits = 0;         // purchases per period
    std::string Name;         // text key
    std::string Info;         // text key
    std::string Prefab_Path;  // its cell, under "UI/Bundles/Prefabs/Shops/"
    int Timer = 0;            // hours that a popup package lasts, and the period of a TIME limit
    std::string Icon;
    short UnLock_Stage = 0;  // offered once the clear count exceeds this

    void LoadData() override;
};
BOOST_DESCRIBE_STRUCT(PackageTableData, (),
                      (ID, Slot, GroupID, Next_ID, AppearType, IsOnceBuy, Item_Group_ID, BuyType, Limits, Name, Info,
                       Prefab_Path, Timer, Icon, UnLock_Stage))

/// One step of a popup package. Steps are taken in the order of their numbers.
struct PopupPackageTableData : TableDataOf<PopupPackageTableData, eTableType::PopupPackageTable> {
    std::vector<const ProductItemTableData*> Items;  // linked from Item_Group_ID

    int StoreID = 0;  // above 0 for a paid step
    int Group_ID = 0;
    short Number = 0;
    int Item_Group_ID = 0;
    std::string Info;  // text key

    bool IsFree() const { return StoreID <= 0; }
    void LoadData() override;
};
BOOST_DESCRIBE_STRUCT(PopupPackageTableData, (), (ID, StoreID, Group_ID, Number, Item_Group_ID, Info))
