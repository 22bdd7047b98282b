/*
 * Runs a weapon that strikes an area. OnUpdate starts a phase when Rest() allows it, then counts
 * Duration down while HitArea strikes at each interval, and EndPhase sets the pause. A skill
 * shares this countdown with times of its own, and its end passes through OnSkillEnded to
 * EndSkill.
 */
#include "battle/weapons/MeleeWeapon.h"

#include "battle/field/UnitManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "player/stats/WeaponData.h"

namespace Weapon::Box {

void MeleeWeapon::Init(std::shared_ptr<::WeaponData> weaponData) {
    BaseBoxWeapon::Init(std::move(weaponData));
    _hitBox->SetEnabled(false);
}

void MeleeWeapon::OnFire() {
    if (!_WeaponData->IsUsingSkill) StartPhase(false);
}

void MeleeWeapon::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    BaseBoxWeapon::OnSkill(isAutoSkill, isCallbackTarget);
    Duration = _WeaponData->AttackCount_02();
    Cooltime = MaxCooltime = _WeaponData->Cooltime_02();
    // Keeps OnUpdate from reaching HitArea during a skill, so derived classes bring the skill's
    // blows themselves.
    HitTime = Never;
}

void MeleeWeapon::PlayAnim(float speed) {
    Trigger(_WeaponData->IsUsingSkill ? "Skill" : "Fire", AniOriginLength / speed);
}

void MeleeWeapon::OnUpdate() {
    if (Rest()) {
        OnFire();
    } else if (Duration > 0) {
        HitTime -= Time::Delta();
        if (HitTime <= 0) HitArea();
        Duration -= Time::Delta();
        if (Duration <= 0) EndPhase();
    }
    CheckSkillEnd();
}

void MeleeWeapon::HitArea() {
    const UnitManager::Units units = UnitManager::Instance().FindHitBoxTargets(_hitBox);
    // HitTime is not reloaded here, so the search repeats every frame and the next unit to enter
    // is hit at once.
    if (units.empty()) return SetAnimSpeed(1);

    HitTime = MaxHitTime;
    PlayAnim(MaxHitTime);
    PlaySound(SkillRow(false).Sound_01);
    for (BaseUnit* unit : units) Hit(*unit);
}

void MeleeWeapon::EndPhase() {
    SetAnimSpeed(1);
    Cooltime = MaxCooltime;
    if (!_WeaponData->IsUsingSkill) return;
    OnSkillEnded();
    EndSkill();
}

void MeleeWeapon::Fields(FieldList& fields) {
    BaseBoxWeapon::Fields(fields);
    fields("HitBox", _hitBox);
}

}  // namespace Weapon::Box
