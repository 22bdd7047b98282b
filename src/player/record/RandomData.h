#pragma once

#include <map>

class StoredFieldList;

/// The seeds of the `RandomController`'s streams.
class RandomData {
public:
    std::map<int, int> RndValues;  // by stream key

    /// A key without a seed gets one.
    int GetSeed(int key);
    /// Replaces all seeds by new ones for the shop's gachas and the fixed streams.
    void Reset();

    void StoredFields(StoredFieldList& fields);
};
