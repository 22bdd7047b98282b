#pragma once

#include "battle/projectiles/PlayerShot.h"

/// A straight shot that grows taller as it leaves: a wave. The box that it casts keeps its size.
class BulletScale final : public PlayerShot {
public:
    void UpdateObject() override;
    void SetDirection(Vec2 dir, bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon) override;

    void Fields(FieldList& fields) override;

private:
    float _endDistanceScale = 3;  // the way along x over which it grows
    float _endScaleY = 3;
};
