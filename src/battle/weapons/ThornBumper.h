#pragma once

#include "battle/weapons/MeleeWeapon.h"

namespace Weapon::Box::MeleeBumper {

/// The spike ram. Its skill strikes a wider area at each event of the skill's clip, and may shield its box.
class ThornBumper final : public MeleeWeapon {
public:
    using MeleeWeapon::Init;

    void Init(std::shared_ptr<::WeaponData> weaponData) override;
    void OnFire() override;
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;

    void Fields(FieldList& fields) override;

private:
    void Hit(BaseUnit& unit) override;
    void OnSkillEnded() override;
    void ShieldBox() const;

    Handle<Collider> _skillHitBox;
};

}  // namespace Weapon::Box::MeleeBumper
