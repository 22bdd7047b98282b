#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "framework/pool/PoolObject.h"

class Animator;
class WeaponData;

namespace Weapon {

/// The scene object of a box weapon. It keeps the timing of its attacks, and reads every figure from its record when it
/// needs it. It does not run by itself: its record calls `OnUpdate` once a frame while the car lives.
class BaseWeapon : public PoolObject {
public:
    using PoolObject::Init;

    /// Each time that it is mounted.
    virtual void Init(std::shared_ptr<::WeaponData> weaponData);
    /// What every event of its clips calls.
    virtual void OnFire() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStartGame() {}
    /// The battle is won.
    virtual void EndGame() {}
    /// Its box has broken. `isEmptyWeapons`: no other box carries a weapon of its kind.
    virtual void OnDestroyBox([[maybe_unused]] bool isEmptyWeapons) {}
    /// The car's markers, between which a skill sweeps.
    virtual void SetSkillTfs([[maybe_unused]] Node* start, [[maybe_unused]] Node* end) {}
    /// `isCallbackTarget`: it speaks for all the weapons of its kind that start with it.
    virtual void OnSkill(bool isAutoSkill, bool isCallbackTarget) = 0;
    /// Plays the attack so that it fills `speed` seconds.
    virtual void PlayAnim(float speed);
    virtual void SetFireAniEvent(Animator* anim);

    /// One frame of turning towards `pos`; with `isReverse`, of rising with its distance.
    void RotateTarget(bool isReverse, Vec2 pos);

    const std::shared_ptr<::WeaponData>& WeaponData() const { return _WeaponData; }
    /// The muzzle.
    Node& StartPos() const { return *_StartPos; }
    Animator* Anim() const { return _Anim; }
    bool IsReverse() const { return _isReverse; }

    void Fields(FieldList& fields) override;

    Handle<Node> MoveTf;        // the part that turns
    float Speed = 5;            // the share of the angle to its aim that it turns in a second
    float AniOriginLength = 1;  // seconds of the attack's clip
    Vec2 ToUIPosOffset;         // from `MoveTf` to where the energy of a skill kill starts its flight

protected:
    bool _isUpdate() const override { return true; }

    void Trigger(std::string_view trigger, float animSpeed) const;
    void SetAnimSpeed(float animSpeed) const;

    Handle<Node> _StartPos;
    Handle<Animator> _Anim;
    float _targetOffset = 0;  // degrees added to a direct aim
    float _minGunRotationZ = -90;
    float _maxGunRotationZ = 90;
    bool _isReverse = false;
    std::shared_ptr<::WeaponData> _WeaponData;
};

}  // namespace Weapon
