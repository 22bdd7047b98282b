#pragma once

#include <map>
#include <vector>

#include "tables/InfoTable.h"
#include "tables/rows/WeaponTables.h"

/// The abilities that a weapon has unlocked at one enchant level.
class WeaponAbilityData {
public:
    WeaponAbilityData() = default;
    WeaponAbilityData(int weaponTID, int upgradeLevel) { SetLevel(weaponTID, upgradeLevel); }

    void SetLevel(int weaponTID, int upgradeLevel);
    void RefreshStats();

    /// The sum over the unlocked abilities of a type.
    int GetValue(eWeaponAbilityType type) const;
    bool IsOwn(int abilityTID) const;

    std::vector<const WeaponAbilityTableData*> Tables;
    std::map<eWeaponAbilityType, int> AbilityValues;
};

/// An owned box weapon: its progress in the lobby, and the base damage, abilities and level cap that follow from it.
class UserWeaponData final : public InfoTable<WeaponTableData> {
public:
    UserWeaponData() = default;
    /// A newly granted weapon.
    explicit UserWeaponData(const WeaponTableData* table);

    void LoadDatas() override;
    void StoredFields(StoredFieldList& fields);

    /// Raises the enchant level. The caller has taken the price.
    void OnEnchant();

    float DefaultWeaponDamage() const { return DamageAt(EnchantLv, AbilityData); }
    /// `DefaultWeaponDamage` as it will be after the next enchant.
    float NextDefaultWeaponDamage() const;
    /// The damage at an in-battle level, before the battle's enhancements.
    float GetCalDamage(const WeaponLevelTableData* levelTable, int lv) const;
    /// The highest in-battle level.
    int MaxLevel() const;

    bool IsMaxEnchant() const { return !EnchantTable || EnchantTable->Need_card <= 0; }
    /// There are enough cards for the next enchant.
    bool IsCanEnchant() const { return !IsMaxEnchant() && StackCount >= EnchantTable->Need_card; }
    /// The player has the crystals and the gear for the next enchant.
    bool IsCanEnchantCost() const;

    int EnchantLv = 1;
    int StackCount = 0;  // spare cards
    WeaponAbilityData AbilityData;
    const WeaponEnchantTableData* EnchantTable = nullptr;  // the price of the next enchant

private:
    std::string _newKey() const override;
    float DamageAt(int enchantLv, const WeaponAbilityData& abilities) const;
};
