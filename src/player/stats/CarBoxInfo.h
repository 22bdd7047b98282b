#pragma once

#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "player/stats/WeaponData.h"
#include "tables/InfoTable.h"

class BoxBatchUnit;
class BoxObject;
class PlayerUnitInfo;
class PoolObject_01;

/// One box of the car: its level, its weapon, its seat, its HP and the prices of its weapon's next steps. The same
/// record stands in the car and in the player's stored list, so it outlives the scene objects that show it.
class CarBoxInfo final : public InfoTable<BoxTableData> {
public:
    CarBoxInfo() = default;
    /// A new, empty box.
    CarBoxInfo(int boxNum, const BoxTableData* table);

    void LoadDatas() override;
    /// Its rows and its weapon's were all found. A stored box that is not bound stays stored, but is not built.
    bool IsBound() const { return Table && (!SelectWeapon || SelectWeapon->IsBound()); }
    void StoredFields(StoredFieldList& fields);

    float MaxHp() const;
    /// Damage is negative. Also sets the face of the survivor in the seat.
    void AddHp(float value);
    bool IsSick() const;
    bool IsIgnoreDamage() const { return SelectWeapon && SelectWeapon->InvincibilityTime > 0; }
    /// What is taken off each hit.
    float Defence() const;
    /// Per myriad of the weapon's damage: what an attacker takes in return.
    int ReflectionValue() const;

    /// The next level of this box's group, or null.
    const BoxTableData* NextTable() const { return LevelTable(Table->Level + 1); }
    void Upgrade(const BoxTableData* newTable);
    /// The gold that scrapping it refunds.
    float BuyCostValue() const;

    // The prices of a box that has a weapon.
    int WeaponFirstUpGold() const { return WeaponUpGold(SelectWeapon->Level()); }
    int WeaponNextUpGold() const { return WeaponUpGold(SelectWeapon->Level() + 1); }
    int WeaponLevelupCostValue() const;
    int WeaponExpupCostValue() const;

    /// Restores its HP and ends whatever its weapon was doing in the last battle.
    void Reset();
    void OnStartGame();
    /// Returns its scene objects to their pools. Without `isReleaseUnit` the survivor is left to run off alone.
    void Release(bool isReleaseUnit);
    /// Lets go of its scene objects without touching them, for when their scene is over.
    void ForgetSceneObjects();

    int MaxLv = 0;             // of its group
    int BoxNum = 0;            // its place on the car, from 0 at the bottom
    int BatchSurvivorTID = 0;  // 0 for an empty seat
    std::shared_ptr<WeaponData> SelectWeapon;
    float CurHp = 0;
    Handle<BoxObject> BoxObj;
    Handle<BoxBatchUnit> BatchUnit;
    Handle<PoolObject_01> SheetObj;                    // the seat's hand rail
    std::vector<const WeaponTableData*> GachaWeapons;  // on offer while it has no weapon

private:
    /// The record of the survivor who sits here in this scene, or null.
    PlayerUnitInfo* Seated() const;
    int SeatValue(eWeaponEnhanceType type) const;
    const BoxTableData* LevelTable(int level) const;
    int WeaponUpGold(int level) const;
};

using CarBoxList = std::vector<std::shared_ptr<CarBoxInfo>>;

/// Sorts boxes by their numbers, then numbers them and their weapons from 0 without gaps.
void RenumberBoxes(CarBoxList& boxes);
