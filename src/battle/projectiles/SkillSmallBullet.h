#pragma once

#include <memory>

#include "battle/effects/BouncingObject.h"

class IWeaponData;

/// A bomblet that a spent shot leaves behind. It bounces away and bursts when it comes to rest.
class SkillSmallBullet final : public BouncingObject {
public:
    void UpdateObject() override;

    /// Only the x of `dir` counts.
    void OnPlay(Vec2 dir, Vec2 startPos, std::shared_ptr<IWeaponData> weapon, float bottomY, int attP);
    void OnHIT();

private:
    int _attP = 0;  // per myriad of the weapon's damage
    std::shared_ptr<IWeaponData> _weapon;
};
