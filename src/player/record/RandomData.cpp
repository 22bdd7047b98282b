/*
 * Keeps one seed per stream key: drawn when the key is first asked for, then returned unchanged
 * until `Reset` clears the map.
 */
#include "player/record/RandomData.h"

#include <limits>

#include "framework/storage/StoredFields.h"
#include "player/Lookup.h"
#include "player/clock/RandomController.h"
#include "tables/rows/ClipTables.h"

int RandomData::GetSeed(int key) {
    const auto [entry, isNew] = RndValues.try_emplace(key);
    if (isNew) entry->second = Random::Range(0, std::numeric_limits<int>::max());
    return entry->second;
}

void RandomData::Reset() {
    RndValues.clear();
    // `GetSeed` is called for its side effect here: on the emptied map each call draws and stores
    // a new seed.
    for (const GachaTableData* gacha : AllRows<GachaTableData>()) {
        if (gacha->IsShop) GetSeed(gacha->ID);
    }
    GetSeed(RandomController::EngraftStream);
    GetSeed(RandomController::PatrolGoldStream);
    GetSeed(RandomController::PatrolCrystalStream);
}

void RandomData::StoredFields(StoredFieldList& fields) {
    fields.Add("RndValues", RndValues);
}
