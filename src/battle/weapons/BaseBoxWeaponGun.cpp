/*
 * Steers the barrel of a box gun and times the movement of its skill. Each update either follows
 * the target or, while the record is using a skill, runs the opening turn and then the sweep.
 * `OnSkill` sets the start angle and the clock for the turn, and `TurnToStart` resets both for the
 * sweep, so the two stages share the same fields. Derived guns use the remaining helpers to pick
 * targets and launch bullets.
 */
#include "battle/weapons/BaseBoxWeaponGun.h"

#include "battle/field/UnitManager.h"
#include "battle/projectiles/Bullet.h"
#include "battle/weapons/AngleStep.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/options/LocalGameData.h"
#include "framework/pool/PoolManager.h"
#include "player/stats/WeaponData.h"
#include "units/base/BaseUnit.h"

namespace Weapon::Box::Gun {

namespace {

constexpr float HoldTime = 1;  // seconds at the end of a skill, after the sweep

// A duration of zero counts as finished, so nothing is divided by zero. 0.05 of 0.1 seconds gives
// 0.5.
float Progress(float time, float duration) {
    return time >= duration ? 1 : time / duration;
}

}  // namespace

void BaseBoxWeaponGun::OnUpdate() {
    if (_WeaponData->IsUsingSkill) {
        _SkillRuntime += Time::Delta();
        if (_IsMovingToStart) {
            SkillStartRot();
        } else {
            SkillIngRot();
        }
    } else {
        // Without a target it aims one unit to the right of the pivot: level for a direct aim,
        // before the offset, and a tenth of the full elevation for a reversed one.
        RotateTarget(_isReverse, Target ? Target->Pos() : MoveTf->Position() + Vec2(1, 0));
    }
    CheckSkillEnd();
}

void BaseBoxWeaponGun::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    BaseBoxWeapon::OnSkill(isAutoSkill, isCallbackTarget);
    _IsMovingToStart = true;
    _StartRotZ = MoveTf->Rotation();
    _SkillRuntime = 0;
    _MaxDuration = _WeaponData->AttackCount_02();
    // A skill of 3 seconds sweeps for 2 and then holds its final angle for 1.
    _MaxRotationTime = _MaxDuration - HoldTime;
}

void BaseBoxWeaponGun::SkillStartRot() {
    TurnToStart(AngleTo(SkillStartTf));
}

void BaseBoxWeaponGun::SkillIngRot() {
    const float t = SweepProgress();
    // A reversed gun ignores the end marker and rises from 0 to its greatest angle.
    MoveTf->SetRotation(_isReverse ? t * _maxGunRotationZ : AngleStep(_StartRotZ, AngleTo(SkillEndTf), t));
    EndSkillWhenDue();
}

bool BaseBoxWeaponGun::ChooseTarget() {
    if (_WeaponData->IsUsingSkill || (HasTarget() && !Target->IsOwnerUnit())) return false;

    // The search range shrinks with the box number: with a range of 10 and an offset of 0.5, box 3
    // searches within 8.5.
    const float lostRange = LocalGameData::Value().BoxWeaponSearchOffset * static_cast<float>(_WeaponData->BoxNumber);
    Target = UnitManager::Instance().FindRandomEnemy(GetNode().Position(), _WeaponData->AttackRange_01() - lostRange);
    if (HasTarget() || Duration <= 0) return false;

    // The sign is dropped so that the pause cannot be negative: 0.5 seconds left of the phase and
    // a pause of 2 give 1.5.
    Cooltime = std::abs(Duration - MaxCooltime);
    Duration = 0;
    return true;
}

bool BaseBoxWeaponGun::HasTarget() const {
    return Target && !Target->IsDie();
}

bool BaseBoxWeaponGun::TurnToStart(float angle) {
    const float t = Progress(_SkillRuntime, SkillStartDuration);
    MoveTf->SetRotation(AngleStep(_StartRotZ, angle, t));
    if (t < 1) return false;

    // The sweep interpolates from this angle, and its clock starts at zero, so the opening turn
    // takes nothing from `_MaxDuration`.
    _StartRotZ = MoveTf->Rotation();
    _IsMovingToStart = false;
    _SkillRuntime = 0;
    return true;
}

float BaseBoxWeaponGun::SweepProgress() const {
    return Progress(_SkillRuntime, _MaxRotationTime);
}

void BaseBoxWeaponGun::EndSkillWhenDue() {
    if (_SkillRuntime >= _MaxDuration) EndSkill();
}

Bullet* BaseBoxWeaponGun::TakeBullet(const Template& source) const {
    return PoolManager::Instance().CreateObject<Bullet>(source, StartPos().Position(), MoveTf->Rotation());
}

void BaseBoxWeaponGun::ShootStraight(const Template& source, int count, bool isSkill) const {
    for (int i = 0; i < count; ++i) {
        Bullet* bullet = TakeBullet(source);
        if (bullet)
            bullet->SetDirection(DirectionOf(MoveTf->Rotation()), _WeaponData->IsAutoSkill, isSkill, _WeaponData);
    }
}

void BaseBoxWeaponGun::PlayShotSound() const {
    const SkillTableData& row = SkillRow(_WeaponData->IsUsingSkill);
    // `BurstGun` takes the interval off `Duration` when it starts the clip, so it is already 0
    // when the last shot's event arrives.
    PlaySound(Duration <= 0 ? row.Sound_02 : row.Sound_01);
}

float BaseBoxWeaponGun::AngleTo(const Node* marker) const {
    return marker ? AngleOf(marker->Position() - MoveTf->Position()) : 0;
}

void BaseBoxWeaponGun::Fields(FieldList& fields) {
    BaseBoxWeapon::Fields(fields);
    fields("SkillStartDuration", SkillStartDuration);
}

}  // namespace Weapon::Box::Gun
