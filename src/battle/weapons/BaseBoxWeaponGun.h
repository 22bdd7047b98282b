#pragma once

#include "battle/weapons/BaseBoxWeapon.h"

class Bullet;
class Template;

namespace Weapon::Box::Gun {

/// A weapon that picks a target and turns its barrel to it. For a skill it first turns to the car's start marker, and
/// then sweeps towards the end marker.
class BaseBoxWeaponGun : public BaseBoxWeapon {
public:
    /// Turns the barrel, and ends the skill when its time is up.
    void OnUpdate() override;
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;

    /// One frame of the turn that opens a skill.
    virtual void SkillStartRot();
    /// One frame of the sweep.
    virtual void SkillIngRot();

    void Fields(FieldList& fields) override;

    float SkillStartDuration = 0.1f;  // seconds of the opening turn

protected:
    static constexpr int PreparedShots = 3;

    /// Looks for a zombie unless it has one; a barrack or a boss serves only meanwhile. True when it found nothing, and
    /// has cut the running phase short.
    bool ChooseTarget();
    bool HasTarget() const;

    /// One frame of the opening turn, towards `angle`. True when that is over.
    bool TurnToStart(float angle);
    /// How far the sweep has come, from 0 to 1.
    float SweepProgress() const;
    void EndSkillWhenDue();

    /// At the muzzle, and turned as the barrel is. Null when the template is broken.
    Bullet* TakeBullet(const Template& source) const;
    void ShootStraight(const Template& source, int count, bool isSkill) const;
    /// The last shot of a phase has a sound of its own.
    void PlayShotSound() const;

    bool _IsMovingToStart = false;
    float _SkillRuntime = 0;     // seconds since the opening turn, or the sweep, began
    float _StartRotZ = 0;        // the barrel's angle then
    float _MaxDuration = 0;      // seconds of the skill, after the opening turn
    float _MaxRotationTime = 0;  // seconds of the sweep

private:
    float AngleTo(const Node* marker) const;
};

}  // namespace Weapon::Box::Gun
