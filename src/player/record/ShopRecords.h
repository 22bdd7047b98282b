#pragma once

#include "player/clock/DateTime.h"
#include "tables/InfoTable.h"
#include "tables/rows/ShopTables.h"

/// The section of the shop that a purchase belongs to. Records store the numbers.
BOOST_DEFINE_ENUM_CLASS(eShopType, NONE, PACKAGE, GACHA, CRYSTAL, KEY, AD_SKIP, POPUP, PASS, EVENT)

/// The purchases of one product in its current limit period, or the mark that a quick package has been offered.
class BuyProductData {
public:
    eShopType ShopType{};  // tells which table TID is in
    bool IsAppear = true;  // it has been offered
    int TID = 0;
    int BuyCount = 0;
    int64_t BuyTicksUTC = 0;  // the last purchase

    DateTime AddSec(int seconds) const;
    /// The end of the limit period. `timer` is the hours of a TIME limit.
    DateTime EndDay(eBuyLimitedType type, int timer) const;
    /// `EndDay` by the limit of the package row `TID`.
    DateTime EndDayPackageTable() const;

    void StoredFields(StoredFieldList& fields);
};

/// The popup package on offer.
class PopupPackageData : public InfoTable<PackageTableData> {
public:
    bool IsLobbAppear = false;  // its screen has been shown
    int CompleteNum = 0;        // steps claimed
    int64_t AppearTicks = 0;    // when it was armed

    PopupPackageData() = default;
    explicit PopupPackageData(const PackageTableData* table);

    /// The end of the countdown that the screens show.
    DateTime ActiveTime() const;
    /// From when on the daily reset replaces it.
    DateTime EndTime() const;

    void StoredFields(StoredFieldList& fields);
};
