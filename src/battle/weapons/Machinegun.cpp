/*
 * Fires straight shots, and holds the skill's burst back until the base class has stopped turning
 * the barrel to its start.
 */
#include "battle/weapons/Machinegun.h"

namespace Weapon::Box::Machinegun {

namespace {

const RegisterComponent<Machinegun> MachinegunType("Machinegun");

}  // namespace

void Machinegun::SkillStartRot() {
    BurstGun::SkillStartRot();
    if (!_IsMovingToStart) StartSkillBurst();
}

void Machinegun::Shoot(const Template& bullet, int count) {
    ShootStraight(bullet, count, IsUseSkill);
}

}  // namespace Weapon::Box::Machinegun
