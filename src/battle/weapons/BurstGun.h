#pragma once

#include "battle/weapons/BaseBoxWeaponGun.h"
#include "engine/assets/Template.h"

namespace Weapon::Box::Gun {

/// A gun whose phases are bursts of shots, with one kind of bullet for the attack and another for the skill. A phase
/// counts shot intervals instead of time, so it always has the same number of shots. The cycle only starts the clip;
/// the shot leaves at the clip's event.
class BurstGun : public BaseBoxWeaponGun {
public:
    using BaseBoxWeaponGun::Init;

    void Init(std::shared_ptr<::WeaponData> weaponData) override;
    void OnFire() override;
    void OnUpdate() override;
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;

    void Fields(FieldList& fields) override;

protected:
    virtual void Shoot(const Template& bullet, int count) = 0;
    /// A shot is due. False lets its turn pass.
    virtual bool TakeAim() { return true; }
    /// The opening turn is over.
    void StartSkillBurst();

    bool IsUseSkill = false;  // this burst is the skill's, which may outlast the record's skill by a shot

private:
    void ShowEffects(bool isSkill) const;

    TemplatePtr _normalBullet, _skillBullet;
    Handle<Node> _NormalEffect, _SkillEffect;  // the muzzle's looks
};

}  // namespace Weapon::Box::Gun
