#pragma once

#include "battle/weapons/BaseBoxWeapon.h"

class Collider;

namespace Weapon::Box {

/// A weapon that does not aim. During a phase it hits everything inside its area, once every interval.
class MeleeWeapon : public BaseBoxWeapon {
public:
    using BaseBoxWeapon::Init;

    void Init(std::shared_ptr<::WeaponData> weaponData) override;
    /// Outside a skill, starts a phase.
    void OnFire() override;
    void OnUpdate() override;
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;
    void PlayAnim(float speed) override;

    void Fields(FieldList& fields) override;

protected:
    /// One hit of a phase.
    virtual void Hit(BaseUnit& unit) = 0;
    virtual void OnSkillEnded() {}

private:
    void HitArea();
    void EndPhase();

    Handle<Collider> _hitBox;  // only a shape
};

}  // namespace Weapon::Box
