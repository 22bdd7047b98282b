/*
 * Works out which weapons a stage sells and how many enemies of a kind a wave holds. Weapons()
 * collects the rows that the stage names, swaps each for one the player owns, then drops the gaps
 * and sorts. Ownership is asked at each call, so the list follows the player's progress.
 */
#include "tables/rows/StageTables.h"

#include <algorithm>

#include "player/UserDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/WeaponTables.h"

namespace {

/// The weapon itself if the player owns it, otherwise the first owned one of its class, otherwise null.
const WeaponTableData* OwnedStandIn(const WeaponTableData& weapon) {
    const UserDataManager& player = UserDataManager::Instance();
    if (player.IsOwnWeapons(weapon.ID)) return &weapon;

    const auto* standIn = TableManager::Instance().GetSearchTable<WeaponTableData>(
        [&](const WeaponTableData& row) { return row.Type == weapon.Type && player.IsOwnWeapons(row.ID); });
    if (standIn) {
        Log::Debug("Change Weapons {} -> {}", weapon.ID, standIn->ID);
    } else {
        Log::Error("CanNotFound Type Error! {}", EnumName(weapon.Type));
    }
    return standIn;
}

}  // namespace

std::vector<const WeaponTableData*> IStageTableData::Weapons() const {
    auto weapons = TableManager::Instance().GetSearchListcsTable<WeaponTableData>([this](const WeaponTableData& row) {
        return row.ID == Weapon_ID_01 || row.ID == Weapon_ID_02 || row.ID == Weapon_ID_03;
    });
    for (auto weapon = weapons.rbegin(); weapon != weapons.rend(); ++weapon) *weapon = OwnedStandIn(**weapon);
    // Must come before the sort, whose comparison dereferences every pointer.
    std::erase(weapons, nullptr);
    std::ranges::sort(weapons, [](const WeaponTableData* a, const WeaponTableData* b) {
        // At equal prices the higher ID comes first: IDs 3 and 5 at 100 gold give 5, 3.
        return a->NeedGold != b->NeedGold ? a->NeedGold < b->NeedGold : a->ID > b->ID;
    });
    return weapons;
}

int WaveUnitTableData::CountOf(int kind) const {
    // Listed in kind order, because kind 1 reads index 0 and kind 10 index 9.
    const std::array<short, KindCount> counts{Type_01_Count, Type_02_Count, Type_03_Count, Type_04_Count,
                                              Type_05_Count, Type_06_Count, Type_07_Count, Type_08_Count,
                                              Type_09_Count, Type_10_Count};
    return kind >= 1 && kind <= KindCount ? counts[kind - 1] : 0;
}
