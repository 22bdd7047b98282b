#pragma once

#include <vector>

#include "player/stats/enemies/BossInfo.h"
#include "units/base/BaseUnit.h"

/// The one opponent of a boss stage. It waits for the car to stop, walks up, strikes, walks back and waits again. Every
/// hit on it pays gold, and its death ends the stage.
class BossUnit final : public BaseUnitOf<BossInfo> {
public:
    // The values of a boss row's `AIType`.
    static constexpr int SingleStrikeAI = 1;
    static constexpr int ComboAI = 2;  // three blows, and an area skill from half HP

    std::string GetAniName(eStateType type) const override;
    float AttRange() const override;
    void Init(Node& model) override;
    void Refresh(eStateType startType) override;
    void UpdateUnit() override;
    void OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                      IWeaponData* attWeapon) override;

    // The blows, as its attack clip calls them.
    void OnFire() override;
    void OnAtt_01();
    void OnAtt_02();
    void OnAtt_03();

    std::vector<int> DefaultSortValues;  // of `Sprites`, as the model was built
    HitColor Hit;

private:
    void OnAnimationEvent(std::string_view name) override;
    void RegisterStates();
    void Strike(std::string_view hitPoint);
};
