#pragma once

#include "battle/weapons/BaseBoxWeaponGun.h"
#include "engine/assets/Template.h"

class PlasmaBullet;

namespace Weapon::Box::PlasmaCanon {

/// The plasma cannon. It fires piercing bolts, and its gauge fills during the pause. For the skill all the cannons of
/// the car charge one ball, which is the stronger the more of them there are.
class PlasmaCanon final : public Gun::BaseBoxWeaponGun {
public:
    using BaseBoxWeaponGun::Init;

    void Init(std::shared_ptr<::WeaponData> weaponData) override;
    void OnFire() override;
    void OnUpdate() override;
    void OnDestroyBox(bool isEmptyWeapons) override;
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;
    void PlayAnim(float speed) override;
    void SkillStartRot() override;
    /// The barrel holds still.
    void SkillIngRot() override { EndSkillWhenDue(); }

    /// Pulses the gauge once a second for the rest of the skill.
    void DoSkillGauge();

    void Fields(FieldList& fields) override;

private:
    void RunPhase();
    void ChargeBall();

    TemplatePtr _bullet;
    Handle<Node> _gaugeTf;    // full at scale 1
    bool IsUseSkill = false;  // from the start of a skill to the next regular phase
    bool _isAutoSkill = false;
    int _doSkillGaugeCount = 0;  // pulses left
    TargetHandle<PlasmaBullet> _skillBullet;
};

}  // namespace Weapon::Box::PlasmaCanon
