/*
 * Deals blows through the phases of MeleeWeapon and adds a skill that throws projectiles. OnSkill
 * makes the first shot at once and leaves the others to JobManager. Each shot goes through
 * PlaySkill, which reads the weapon's angle at that moment.
 */
#include "battle/weapons/SawToth.h"

#include "battle/projectiles/PlayerShot.h"
#include "engine/scene/Fields.h"
#include "framework/events/JobManager.h"
#include "framework/pool/PoolManager.h"
#include "player/stats/WeaponData.h"
#include "units/base/BaseUnit.h"

namespace Weapon::Box::MeleeSawToth {

namespace {

const RegisterComponent<SawToth> SawTothType("SawToth");
const RegisterComponent<Shoker> ShokerType("Shoker");

}  // namespace

void SawToth::Hit(BaseUnit& unit) {
    Strike(unit, _WeaponData->Damage(false, unit.UnitType()), false, false, SkillRow(_WeaponData->IsUsingSkill));
}

void SawToth::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    MeleeWeapon::OnSkill(isAutoSkill, isCallbackTarget);
    PlaySkill();
    const int count = _WeaponData->ArrowCount_02();
    for (int i = 1; i < count; ++i) {
        // With four shots the delays are 0.25, 0.5 and 0.75 seconds, after the first at 0.
        const float delay = static_cast<float>(i) / static_cast<float>(count);
        JobManager::Instance().PushAfter(*this, delay, false, [this] {
            // Its box may have broken since.
            if (IsLive()) PlaySkill();
        });
    }
}

void SawToth::PlaySkill() {
    const float angle = MoveTf->Rotation();
    if (auto* shot = PoolManager::Instance().CreateObject<PlayerShot>(*_skillBullet, StartPos().Position(), angle)) {
        shot->SetDirection(DirectionOf(angle), _WeaponData->IsAutoSkill, true, _WeaponData);
    }
    // Passes the gap between shots, 0.25 for four, because MeleeWeapon::PlayAnim divides
    // AniOriginLength by it. The max keeps a count of zero from dividing by zero.
    PlayAnim(1 / static_cast<float>(std::max(_WeaponData->ArrowCount_02(), 1)));
    PlaySound(SkillRow(true).Sound_01);
}

void SawToth::Fields(FieldList& fields) {
    MeleeWeapon::Fields(fields);
    fields.Required("SkillBullet", _skillBullet);
}

}  // namespace Weapon::Box::MeleeSawToth
