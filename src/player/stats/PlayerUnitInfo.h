#pragma once

#include <memory>
#include <string>
#include <vector>

#include "player/stats/BaseUnitInfo.h"
#include "player/stats/ClipStatMap.h"
#include "tables/rows/SurvivorTables.h"

class ClipData;
class StoredFieldList;
class UserGunData;
class WeaponData;

/// An owned survivor: level, costume and clips, and the bonuses that they add up to in a seat. A survivor has no HP
/// of their own; the box or the car takes the hits. `Table` stays null when the stored id names no row.
class PlayerUnitInfo final : public BaseUnitInfo {
public:
    static constexpr int MaxClipSlots = 6;

    PlayerUnitInfo() = default;
    /// A starting survivor.
    explicit PlayerUnitInfo(const SurvivorTableData* table);
    /// A granted survivor, who gets the "new" badge.
    explicit PlayerUnitInfo(int tid);

    /// Puts the group's default costume on and frees every clip slot.
    void SetDefault(int groupID);
    /// Binds the rows and the equipped guns. The player's record must be in place.
    void LoadDatas();
    void StoredFields(StoredFieldList& fields);
    void AfterRead();

    float MaxHp() const override { return 1; }
    eUnitType UnitType() const override { return eUnitType::PLAYER; }
    float Size() const override { return 1; }
    float MoveSpeed() const override { return 0; }
    bool IsLongAtt() const override { return true; }

    bool IsNew() const;
    void SetIsNew(bool isNew);

    /// Spends cards on one level. False at the highest level, or with too few cards.
    bool Levelup();
    bool IsMaxLv() const { return !ExpTable || ExpTable->Need_Card <= 0; }

    /// The clip slots that are open at this level.
    int ClipSlotCount() const { return ExpTable ? std::min(ExpTable->MountClipCount, MaxClipSlots) : 0; }
    /// The level at which that many slots are open; 0 when there is none.
    int GetUnlockLevel(int slotNum) const;
    int GetClipCount(eClipPartType type) const;
    /// The class that most of the worn clips serve.
    eClipPartType ClipPartType() const;

    /// The piece that is worn; the default one when the stored id names no piece of this survivor.
    const CostumTableData* HeadTable() const { return WornPiece(eSkinPartType::HEAD, SelectPartHead); }
    const CostumTableData* BodyTable() const { return WornPiece(eSkinPartType::BODY, SelectPartBody); }
    /// The body's bonus of that type, otherwise the head's. They do not add up.
    int GetCostumValue(eStatType statType) const;

    // Per myriad of the weapon's damage and of the box's HP. The totals include the costume.
    int AddATK() const { return Table->Add_Attack + Table->Attack_UP * (Level - 1); }
    int AddHP() const { return Table->Add_HP + Table->HP_UP * (Level - 1); }
    int TotalAddATK() const { return GetCostumValue(eStatType::ATTACK_POWER) + AddATK(); }
    int TotalAddHP() const { return GetCostumValue(eStatType::BOX_HP) + AddHP(); }

    int GetClipValue(eWeaponEnhanceType type) const { return ClipStats->Get(type); }
    /// What is taken off each hit.
    float Defence() const;

    void StartInGame(const std::shared_ptr<WeaponData>& weapon) { RefreshClipStats(weapon); }
    /// Rebuilds `ClipStats` for the seat beside `weapon`, or with null for the leader's.
    void RefreshClipStats(const std::shared_ptr<WeaponData>& weapon);

    const SurvivorTableData* Table = nullptr;
    int SelectPartHead = 0;  // CostumTable row
    int SelectPartBody = 0;  // CostumTable row
    int Level = 1;
    int StackCount = 0;                                                                // spare cards
    std::vector<std::string> EquipClipUUIDs = std::vector<std::string>(MaxClipSlots);  // a free slot is empty
    std::shared_ptr<UserGunData> SelectGun;
    std::shared_ptr<UserGunData> SelectSubWeapon;
    const SurvivorEXPTableData* ExpTable = nullptr;
    const std::shared_ptr<ClipStatMap> ClipStats = std::make_shared<ClipStatMap>();  // the leader's guns share it
    float AttCount = 0;  // shots left in the leader's volley

private:
    const CostumTableData* WornPiece(eSkinPartType part, int costumeTID) const;
    std::vector<std::shared_ptr<ClipData>> WornClips() const;
    std::string BadgeKey() const;
};
