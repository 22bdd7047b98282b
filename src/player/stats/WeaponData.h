#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "player/stats/ClipStatMap.h"
#include "player/stats/IWeaponData.h"
#include "player/stats/UserWeaponData.h"
#include "tables/rows/SkillTables.h"

namespace Weapon {
class BaseWeapon;
}

/// A weapon mounted on a box: its in-battle level and enhancements, and every figure that its scene object and its
/// shots read. A name ending in _01 belongs to the regular attack and one in _02 to the skill.
///
/// It is stored with its box. A record that was read from storage is of no use until `LoadDatas` has bound it.
class WeaponData final : public IWeaponData, public std::enable_shared_from_this<WeaponData> {
public:
    static constexpr int ModelChangeLv_01 = 2;  // the second model shows from this level
    static constexpr int ModelChangeLv_02 = 3;  // and the third from this one

    WeaponData() = default;
    /// A weapon that was bought for `gold`.
    WeaponData(int gold, int boxNum, std::shared_ptr<::UserWeaponData> userWeaponData);

    void LoadDatas(int boxNum, std::shared_ptr<::UserWeaponData> userWeaponData);
    /// It has all the rows that its figures are read from.
    bool IsBound() const { return Skill_01 && LevelupTable; }
    void StoredFields(StoredFieldList& fields);

    int TID() const { return _TID; }
    const WeaponTableData* Table() const { return UserWeaponData ? UserWeaponData->Table : nullptr; }
    const std::string& ModelPath() const;

    // Progress

    int Level() const { return _Level + _AddLevel; }
    /// The extra levels that the enhancements grant, taken or not.
    int AddLevel() const;
    /// An extra level is waiting to be taken, for free.
    bool IsCanAddLevelUp() const { return _AddLevel < AddLevel(); }
    /// The upgrades bought at this level. It reads as full while an extra level is waiting.
    int Exp() const;
    /// It is at its level cap, which an enchant in the lobby could raise.
    bool NeedEnchant() const;

    void Expup() { ++_Exp; }
    void Levelup();
    void OnSelectEnhance(const EnhanceAbilityTableData* table);
    /// Copies the bonuses of the survivor in the box; null for an empty seat.
    void SetClipStat(const std::shared_ptr<const ClipStatMap>& clipStats);

    // Figures

    /// The damage before the factor of the attack or skill.
    float DefualtDamage() const;
    float AttackRange_01() const { return static_cast<float>(Skill_01->Attack_Range); }
    float AttackRange_02() const { return AttackRange_01(); }
    float Cooltime_01() const;  // seconds
    float Cooltime_02() const;
    float AttackCount_01() const;
    float AttackCount_02() const;
    float AttackSpeed_01() const;  // attacks a second
    float AttackSpeed_02() const;
    int ArrowCount_01() const;
    int ArrowCount_02() const;
    int Pierce_01() const { return Pierce(false); }
    int Pierce_02() const { return Pierce(true); }
    float SplitRange_01() const { return SplitRange(false); }
    float SplitRange_02() const { return SplitRange(true); }
    Vec3 Scale_01() const;
    Vec3 Scale_02() const;
    int EnergyCost() const;
    /// The kills that start the skill by themselves; 0 when they never do.
    int GetAutoSkillCount() const;

    bool IsSkillStun(bool isSkill) const override;
    float Knockback(bool isSkill) const override;
    bool IsExecution() const override;
    int Pierce(bool isSkill) const override;
    float Damage(bool isSkill, eUnitType unitType) const override;
    float AddSplitRange(bool isSkill) const override;
    float SplitRange(bool isSkill) const override;
    float ProjectileSpeed(bool isSkill) const override;
    const std::string& HitEffect(bool isSkill) const override { return SkillOf(isSkill).HitEffect; }
    const std::string& HitSound(bool isSkill) const override { return SkillOf(isSkill).HitSound; }
    float CalKillGold(int gold) const override;
    /// The chosen enhancements of a kind and then the survivor's bonus, stacked.
    int GetEnhanceValue(eWeaponEnhanceType type) const override;

    // In battle

    void OnStartGame(const std::shared_ptr<const ClipStatMap>& clipStats);
    /// Once a frame while the car lives.
    void UpdateData();
    /// `isCallback`: this weapon tells the battle screen when its kind's skill starts and ends.
    void OnSkill(bool isAuto, bool isCallback);
    void OnHIT(bool isSkill, BaseUnit& target) override;
    void OnKill(bool isSkill, bool isAutoSkill, BaseUnit& unit) override;

    bool IsUsingSkill = false;  // kept by the scene object
    bool IsAutoSkill = false;   // likewise: the running skill started by itself
    int BoxNumber = 0;
    float InvincibilityTime = 0;                             // seconds for which the box takes no damage
    float TotalUseGoldValue = 0;                             // what scrapping the box refunds for the weapon
    std::vector<int> SelectEnhanceTIDs;                      // in order of choice
    int RecoveryKillCount = 0;                               // kills towards the next heal
    int AutoSkillCount = 0;                                  // kills towards the next automatic skill
    std::map<eWeaponEnhanceType, std::vector<int>> Enhance;  // the values of SelectEnhanceTIDs, by kind
    ClipStatMap ClipStats;
    Handle<Weapon::BaseWeapon> WeaponObj;
    const SkillTableData* Skill_01 = nullptr;
    const SkillTableData* Skill_02 = nullptr;  // null for a weapon without a skill
    std::shared_ptr<::UserWeaponData> UserWeaponData;
    const WeaponLevelTableData* LevelupTable = nullptr;

private:
    /// A weapon without a skill has a skill row of zeros.
    const SkillTableData& SkillOf(bool isSkill) const;
    int Ability(eWeaponAbilityType type) const { return UserWeaponData->AbilityData.GetValue(type); }
    void RebuildEnhance();
    void BindAttack();
    void StartExtraSkill(int skillTID, bool isSkill, BaseUnit& target);
    void PayKillEnergy();

    int _TID = 0;
    int _Level = 1;     // the levels that were bought
    int _AddLevel = 0;  // the extra levels that were taken
    int _Exp = 0;
    bool _isGetEnergy_02 = false;  // a kill has already paid energy during this use of the skill
};

/// An extra skill together with the damage of the weapon that carries it.
class AddSkillData final : public InfoTable<SkillTableData> {
public:
    AddSkillData(const SkillTableData* table, float ownerDamage) : OwnerDamage(ownerDamage) { Init(table); }

    float OwnerDamage;
};
