#pragma once

#include "battle/weapons/MeleeWeapon.h"
#include "engine/assets/Template.h"

namespace Weapon::Box::MeleeSawToth {

/// The buzzsaw. Its skill throws piercing blades, spread evenly over a second.
class SawToth : public MeleeWeapon {
public:
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;
    /// One shot of the skill.
    void PlaySkill();

    void Fields(FieldList& fields) override;

private:
    void Hit(BaseUnit& unit) override;

    TemplatePtr _skillBullet;  // a PlayerShot
};

/// The zapper. It works as the buzzsaw does, and its skill's shots are waves that grow.
class Shoker final : public SawToth {};

}  // namespace Weapon::Box::MeleeSawToth
