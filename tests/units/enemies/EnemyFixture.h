#pragma once

#include "engine/time/Time.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/IWeaponData.h"
#include "support/BattleFixture.h"

/// A weapon that does what the test says, and counts what it is told.
struct ScriptedWeapon final : IWeaponData {
    float knockback = 0;
    bool stuns = false;
    bool executes = false;
    int hits = 0;
    int kills = 0;

    void Hit(BaseUnit& unit, float damage) { unit.OnTakeDamage(nullptr, unit.Pos(), damage, false, false, this); }

    bool IsSkillStun(bool) const override { return stuns; }
    float Knockback(bool) const override { return knockback; }
    bool IsExecution() const override { return executes; }
    int Pierce(bool) const override { return 1; }
    float Damage(bool, eUnitType) const override { return 0; }
    float AddSplitRange(bool) const override { return 0; }
    float SplitRange(bool) const override { return 0; }
    float ProjectileSpeed(bool) const override { return 0; }
    const std::string& HitEffect(bool) const override { return _none; }
    const std::string& HitSound(bool) const override { return _none; }
    void OnHIT(bool, BaseUnit&) override { ++hits; }
    float CalKillGold(int gold) const override { return static_cast<float>(2 * gold); }
    void OnKill(bool, bool, BaseUnit&) override { ++kills; }
    int GetEnhanceValue(eWeaponEnhanceType) const override { return 0; }

private:
    std::string _none;
};

/// A battle against a parked car of empty boxes that outlast the test.
class EnemyFixture : public BattleFixture {
protected:
    static constexpr int LateStage = 10012;  // whose waves hold every kind, so that all their skills are loaded

    void StartSiege(int boxes = 2, int stage = LateStage) {
        EnterStage(stage);
        for (int i = 0; i < boxes; ++i) AddBox();
        StartQuietBattle();
        Fortify();
    }
    /// Tops up all that an enemy can hit.
    static void Fortify() {
        Car().Info->CurHp = Car().MaxHp();
        for (const auto& box : Car().Info->BoxInfos) box->CurHp = box->MaxHp();
    }
    /// Runs, healing the car every frame. Gives the damage that it took.
    float Endure(double seconds) {
        float damage = 0;
        const double end = Time::Now() + seconds;
        RunUntil([&] { return damage += Heal(), Time::Now() >= end; }, seconds + 1);
        return damage;
    }
    static float Heal() {
        const float hp = TotalHp();
        Fortify();
        return TotalHp() - hp;
    }
    void AwaitState(const BaseUnit& unit, eStateType state) {
        RunUntil([&] { return Heal(), unit.CurStateType() == state; }, 30);
    }
    static float EarnedGold() { return Play().InGameGetGold + Play().ActionGold(); }
    static float FeetHeight(const BaseUnit& unit) {
        return unit.Pos().y - unit.GetSizeY() / 2 - Field().GetLineY(unit.Line());
    }

    ScriptedWeapon weapon;
};
