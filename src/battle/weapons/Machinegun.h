#pragma once

#include "battle/weapons/BurstGun.h"

namespace Weapon::Box::Machinegun {

/// The gatling. It shoots straight, and its skill rakes the field.
class Machinegun final : public Gun::BurstGun {
public:
    void SkillStartRot() override;

private:
    void Shoot(const Template& bullet, int count) override;
};

}  // namespace Weapon::Box::Machinegun
