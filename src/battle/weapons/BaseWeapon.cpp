/*
 * Ties a box weapon to its record and its clips, and turns its moving part. `Init` stores the
 * record and routes the clip events to `OnFire`; derived weapons then start attacks through
 * `PlayAnim` and aim through `RotateTarget`. A weapon without an animator still turns, but its
 * animation calls do nothing.
 */
#include "battle/weapons/BaseWeapon.h"

#include "battle/weapons/AngleStep.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"

namespace Weapon {

namespace {

constexpr float FullElevationDistance = 10;

}  // namespace

void BaseWeapon::Init(std::shared_ptr<::WeaponData> weaponData) {
    _WeaponData = std::move(weaponData);
    if (!_Anim) _Anim = GetNode().Get<Animator>();
    SetFireAniEvent(_Anim);
}

void BaseWeapon::SetFireAniEvent(Animator* anim) {
    if (!anim) return;
    anim->eventFired.Set(*this, [this](std::string_view) { OnFire(); });
    for (const AnimationClip* clip : anim->Clips()) {
        for (const auto& event : clip->events) Log::Debug("Event Time: {}", event.time);
        AniOriginLength = 1;
    }
}

void BaseWeapon::PlayAnim(float speed) {
    // `speed` is in seconds: a length of 1 played in 0.25 gives an animator speed of 4.
    Trigger("Fire", AniOriginLength / speed);
}

void BaseWeapon::Trigger(std::string_view trigger, float animSpeed) const {
    // Set with every trigger, which also restarts an animator that was halted with a speed of 0.
    SetAnimSpeed(animSpeed);
    if (_Anim) _Anim->SetTrigger(trigger);
}

void BaseWeapon::SetAnimSpeed(float animSpeed) const {
    if (_Anim) _Anim->speed = animSpeed;
}

void BaseWeapon::RotateTarget(bool isReverse, Vec2 pos) {
    const Vec2 toTarget = pos - MoveTf->Position();
    // With a greatest angle of 90, a target 5 units away asks for 45 degrees, and one at 10 or
    // beyond for all 90.
    const float wanted = isReverse ? _maxGunRotationZ * Clamp01(glm::length(toTarget) / FullElevationDistance)
                                   : AngleOf(toTarget) + _targetOffset;
    const float aim = std::clamp(wanted, _minGunRotationZ, _maxGunRotationZ);
    MoveTf->SetRotation(AngleStep(WrapAngle(MoveTf->Rotation()), aim, Clamp01(Speed * Time::Delta())));
}

void BaseWeapon::Fields(FieldList& fields) {
    fields("StartPos", _StartPos);
    fields.Optional("Anim", _Anim);
    fields("MoveTf", MoveTf);
    fields("Speed", Speed);
    fields("TargetOffset", _targetOffset);
    fields("AniOriginLength", AniOriginLength);
    fields("ToUIPosOffset", ToUIPosOffset);
    fields("MinGunRotationZ", _minGunRotationZ);
    fields("MaxGunRotationZ", _maxGunRotationZ);
    fields("IsReverse", _isReverse);
}

}  // namespace Weapon
