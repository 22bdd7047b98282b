/*
 * Lobs rockets at a point rather than at a unit. Shoot refreshes the aim through TakeAim, then
 * sends its rockets to the target's stored position or, in a skill, to the point from BarrageAim.
 * SkillIngRot turns the barrel by the same SweepProgress that moves this point, so the two advance
 * together.
 */
#include "battle/weapons/SingijunX.h"

#include "battle/projectiles/Bullet.h"
#include "battle/weapons/AngleStep.h"
#include "engine/scene/Fields.h"
#include "player/stats/WeaponData.h"
#include "units/base/BaseUnit.h"

namespace Weapon::Box::Singijun {

namespace {

const RegisterComponent<SingijunX> SingijunXType("SingijunX");

constexpr float StraightUp = 90;  // degrees

}  // namespace

void SingijunX::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    BurstGun::OnSkill(isAutoSkill, isCallbackTarget);
    _MaxRotationTime = _MaxDuration;
}

void SingijunX::SkillStartRot() {
    if (TurnToStart(StraightUp)) StartSkillBurst();
}

void SingijunX::SkillIngRot() {
    MoveTf->SetRotation(AngleStep(_StartRotZ, _skillEndRotZ, SweepProgress()));
    EndSkillWhenDue();
}

bool SingijunX::TakeAim() {
    // Without a target the old position stays, and Shoot ignores the result, so a burst goes on
    // towards where the target was last seen.
    if (Target) _prevTargetPos = Target->Pos();
    return IsUseSkill || Target;
}

void SingijunX::Shoot(const Template& bullet, int count) {
    TakeAim();
    const bool isSkill = _WeaponData->IsUsingSkill;
    const Vec2 end = isSkill ? BarrageAim() : _prevTargetPos;
    for (int i = 0; i < count; ++i) {
        Bullet* rocket = TakeBullet(bullet);
        if (rocket) rocket->SetBeazier(StartPos().Position(), end, _WeaponData->IsAutoSkill, isSkill, _WeaponData);
    }
}

Vec2 SingijunX::BarrageAim() const {
    const Node& marker = SkillEndTf ? *SkillEndTf : StartPos();
    // With the marker at local x 8 and an offset of -1 there are 7 units to walk, so at half
    // progress the aim is 3.5 beyond its start.
    const float walked = SweepProgress() * (marker.LocalPosition().x + _skillEndOffsetX);
    return {StartPos().Position().x + _skillStartOffsetX + walked, marker.Position().y + _skillEndOffsetY};
}

void SingijunX::Fields(FieldList& fields) {
    BurstGun::Fields(fields);
    fields("SkillEndRotZ", _skillEndRotZ);
    fields("SkillStartOffsetX", _skillStartOffsetX);
    fields("SkillEndOffsetX", _skillEndOffsetX);
    fields("SkillEndOffsetY", _skillEndOffsetY);
}

}  // namespace Weapon::Box::Singijun
