/*
 * Flies a straight shot whose height grows with the distance covered, and strikes what its box
 * meets. After the move and the scaling, the ground check comes before the cast, so a shot that
 * has landed hits nothing more.
 */
#include "battle/projectiles/BulletScale.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "framework/utility/Utility.h"

namespace {

const RegisterComponent<BulletScale> BulletScaleType("BulletScale");

constexpr float HitReach = 1;

}  // namespace

void BulletScale::SetDirection(Vec2 dir, bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon) {
    PlayerShot::SetDirection(dir, isAutoSkill, isSkill, std::move(weapon));
    // Undoes the growth left from an earlier flight.
    GetNode().SetLocalScale(1);
}

void BulletScale::UpdateObject() {
    if (!FlyStraight()) return;
    // CameraEdge less `_Distance` is the way flown. With both fields at 3, the height is 2 after
    // 1.5 units and stays at 3 from 3 units on.
    const float grown = Clamp01((Utility::CameraEdge - _Distance) / _endDistanceScale);
    GetNode().SetLocalScale({GetNode().LocalScale().x, Lerp(1.0f, _endScaleY, grown)});
    if (Land()) return;

    for (const CastHit& hit : CastBox(HitReach)) {
        if (OnTargetHIT(hit.collider)) break;
    }
}

void BulletScale::Fields(FieldList& fields) {
    fields("Collider", Collider);
    fields("EndDistanceScale", _endDistanceScale);
    fields("EndScaleY", _endScaleY);
}
