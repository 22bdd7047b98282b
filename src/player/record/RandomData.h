#pragma once

#include "framework/storage/StoredMap.h"

class StoredFieldList;

/// The seeds of the `RandomController`'s streams.
class RandomData {
public:
    StoredMap<int, int> RndValues;  // by stream key, in the order in which they were seeded

    /// A key without a seed gets one.
    int GetSeed(int key);
    /// Replaces all seeds by new ones for the shop's gachas and the fixed streams.
    void Reset();

    void StoredFields(StoredFieldList& fields);
};
