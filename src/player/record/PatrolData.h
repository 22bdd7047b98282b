#pragma once

#include <cstdint>
#include <vector>

#include "tables/TableEnums.h"

class StoredFieldList;

/// One reward in the patrol's bank.
class PatrolItemData {
public:
    int Value = 0;

    PatrolItemData() = default;
    PatrolItemData(eRewardType type, int value) : Value(value), _type(type) {}

    eRewardType Type() const { return _type; }

    void StoredFields(StoredFieldList& fields);

private:
    eRewardType _type{};
};

/// The idle patrol.
class PatrolData {
public:
    int64_t Ticks = 0;  // when the current patrol began; 0: not yet
    int GetHours = 0;   // its hours that are already in Items
    int AdsCount = 0;   // ad batches taken today
    std::vector<PatrolItemData> Items;

    /// The step of the daily reset.
    void ResetDatas() { AdsCount = 0; }

    void StoredFields(StoredFieldList& fields);
};
