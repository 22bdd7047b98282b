/*
 * Derives a box weapon's damage, abilities and level cap from its enchant level. `LoadDatas` binds
 * the price row and the unlocked abilities to that level, so it has to run again whenever the
 * level changes, as `OnEnchant` does. The damage getters share `DamageAt`, and `GetCalDamage` adds
 * the in-battle levels on top.
 */
#include "player/stats/UserWeaponData.h"

#include "framework/options/LocalGameData.h"
#include "framework/storage/StoredFields.h"
#include "player/UserDataManager.h"
#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"

void WeaponAbilityData::SetLevel(int weaponTID, int upgradeLevel) {
    // Abilities accumulate: every row whose required level has been reached is taken, not just the
    // newest.
    Tables = TableManager::Instance().GetSearchListcsTable<WeaponAbilityTableData>(
        [&](const WeaponAbilityTableData& row) { return row.WeaponID == weaponTID && row.Need_Lv <= upgradeLevel; });
    RefreshStats();
}

void WeaponAbilityData::RefreshStats() {
    // Cleared first, so that a second load does not count the abilities twice.
    AbilityValues.clear();
    for (const WeaponAbilityTableData* row : Tables) AbilityValues[row->Type] += row->Stat;
}

int WeaponAbilityData::GetValue(eWeaponAbilityType type) const {
    const auto entry = AbilityValues.find(type);
    return entry == AbilityValues.end() ? 0 : entry->second;
}

bool WeaponAbilityData::IsOwn(int abilityTID) const {
    return std::ranges::any_of(Tables, [&](const WeaponAbilityTableData* row) { return row->ID == abilityTID; });
}

UserWeaponData::UserWeaponData(const WeaponTableData* table) {
    Init(table);
    LoadDatas();
}

void UserWeaponData::LoadDatas() {
    // The level is raised to 1 before both look-ups below use it.
    EnchantLv = std::max(EnchantLv, 1);
    EnchantTable = RowOfLevel<WeaponEnchantTableData>(EnchantLv);
    AbilityData.SetLevel(TID(), EnchantLv);
}

void UserWeaponData::StoredFields(StoredFieldList& fields) {
    fields.Add("EnchantLv", EnchantLv);
    fields.Add("StackCount", StackCount);
    InfoTable::StoredFields(fields);
}

void UserWeaponData::OnEnchant() {
    ++EnchantLv;
    LoadDatas();
}

float UserWeaponData::NextDefaultWeaponDamage() const {
    // A temporary ability set for the next level lets abilities that unlock there count in the
    // preview, while the weapon's own set stays unchanged.
    return DamageAt(EnchantLv + 1, WeaponAbilityData(TID(), EnchantLv + 1));
}

float UserWeaponData::GetCalDamage(const WeaponLevelTableData* levelTable, int lv) const {
    // A level is worth the upgrades that were bought on the way to it, and a step of its own.
    const float upgrades = LocalGameData::Value().WeaponDamageOffset_01 * static_cast<float>(lv - 1);
    // With a base of 100, an offset of 2, an `AttackP` of 11000 and an `LvupP` of 10500, level 3
    // gives 100 × 1.1^4 × 1.05^2, about 161.4. At level 1 both exponents are 0 and the base is
    // unchanged.
    return Compounded(Compounded(DefaultWeaponDamage(), levelTable->AttackP, upgrades), levelTable->LvupP, lv - 1);
}

int UserWeaponData::MaxLevel() const {
    return TableManager::Instance().GetValueInt("DefaultUnlockLv") + AbilityData.GetValue(eWeaponAbilityType::UNLOCK);
}

bool UserWeaponData::IsCanEnchantCost() const {
    const UserDataManager& player = UserDataManager::Instance();
    // A null `EnchantTable` means there is no price to meet, and the answer is false.
    return EnchantTable && player.Cash() >= EnchantTable->Need_crystal && player.Gear() >= EnchantTable->Need_gear;
}

std::string UserWeaponData::_newKey() const {
    return fmt::format("Weapon_{}", TID());
}

float UserWeaponData::DamageAt(int enchantLv, const WeaponAbilityData& abilities) const {
    const int power = Table->AttackPower + Table->EnchantP * (enchantLv - 1);
    // The ability bonus also raises the enchant part: a power of 100, an `EnchantP` of 10, level 3
    // and a bonus of 5000 give 120 × 1.5 = 180.
    return RaisedBy(static_cast<float>(power), abilities.GetValue(eWeaponAbilityType::ATTACK_POWER));
}
