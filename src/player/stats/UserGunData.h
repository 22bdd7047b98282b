#pragma once

#include <memory>

#include "player/stats/ClipStatMap.h"
#include "player/stats/IWeaponData.h"
#include "tables/InfoTable.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/WeaponTables.h"

/// An owned gun of the leader: a main gun, or a sub-weapon that is thrown for energy. Only its id is stored. Its level
/// is that of its slot and its bonuses are the leader's. It has one attack, so `isSkill` makes no difference.
class UserGunData final : public InfoTable<GunTableData>, public IWeaponData {
public:
    UserGunData() = default;
    /// A starting gun.
    explicit UserGunData(const GunTableData* table);
    /// A granted gun, which gets the "new" badge.
    explicit UserGunData(int tid);

    void LoadDatas() override;

    /// Shares the leader's bonuses, so that later changes to them count at once.
    void SetStats(std::shared_ptr<const ClipStatMap> clipStats) { ClipStats = std::move(clipStats); }
    int GetClipValue(eWeaponEnhanceType type) const { return ClipStats ? ClipStats->Get(type) : 0; }

    int Level() const;
    /// The price of the next level.
    int NeedGear() const;
    float DefaultWeaponDamage() const { return DamageAt(Level()); }
    float NextDefaultWeaponDamage() const { return DamageAt(Level() + 1); }
    float AttackRange_01() const { return static_cast<float>(Skill->Attack_Range); }
    float AttackSpeed() const;  // shots a second
    float Cooltime() const;     // seconds
    int EnergyCost() const { return Table->EnergyCost; }

    bool IsSkillStun(bool) const override { return false; }
    float Knockback(bool) const override { return 0; }
    bool IsExecution() const override { return false; }
    int Pierce(bool isSkill) const override;
    float Damage(bool isSkill, eUnitType unitType) const override;
    float AddSplitRange(bool isSkill) const override;
    float SplitRange(bool isSkill) const override;
    float ProjectileSpeed(bool) const override { return Skill->Projectile_Speed; }
    const std::string& HitEffect(bool) const override { return Skill->HitEffect; }
    const std::string& HitSound(bool) const override { return Skill->HitSound; }
    void OnHIT(bool, BaseUnit&) override {}
    float CalKillGold(int gold) const override;
    void OnKill(bool, bool, BaseUnit&) override {}
    int GetEnhanceValue(eWeaponEnhanceType) const override { return 0; }

    const SkillTableData* Skill = nullptr;
    std::shared_ptr<const ClipStatMap> ClipStats;  // null until the leader takes the gun up
    bool IsUsingSkill = false;
    int KillCount = 0;

private:
    std::string _newKey() const override;
    bool IsMainGun() const { return Table->SlotType == GunTableData::MainSlot; }
    float DamageAt(int level) const;
};
