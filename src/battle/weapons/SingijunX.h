#pragma once

#include "battle/weapons/BurstGun.h"

namespace Weapon::Box::Singijun {

/// The rocket rack. It lobs at where its target stands. Its skill fires upwards, and walks a barrage from the front of
/// the car out to the end marker.
class SingijunX final : public Gun::BurstGun {
public:
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;
    void SkillStartRot() override;
    void SkillIngRot() override;

    void Fields(FieldList& fields) override;

private:
    void Shoot(const Template& bullet, int count) override;
    bool TakeAim() override;
    Vec2 BarrageAim() const;

    float _skillEndRotZ = 55;         // degrees
    float _skillStartOffsetX = 0.7f;  // from the muzzle to where the barrage begins
    float _skillEndOffsetX = -1;      // added to the end marker's distance
    float _skillEndOffsetY = 0;       // added to its height, towards which the rockets bend
    Vec2 _prevTargetPos;              // where the target was last seen
};

}  // namespace Weapon::Box::Singijun
