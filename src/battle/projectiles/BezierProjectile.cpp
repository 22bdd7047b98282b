/*
 * Flies a lobbed shot along a curve and damages the car it meets. Fire sets up the flight and the
 * values of the hit, and has to come before UpdateObject, which reads them. Each update advances
 * the shot, turns it and casts a short ray back along its path, then ends it at the floor or when
 * its pierce count is used up.
 */
#include "battle/projectiles/BezierProjectile.h"

#include "battle/effects/EffectObject.h"
#include "battle/projectiles/PlayerShot.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/sound/GameSoundManager.h"
#include "tables/rows/SkillTables.h"
#include "units/car/PlayerCar.h"

namespace {

const RegisterComponent<BezierProjectile> BezierProjectileType("BezierProjectile");

constexpr float ArcHeight = 2;  // of the control point, above the higher end
constexpr float HitReach = 0.1f;

}  // namespace

void BezierProjectile::Fire(BaseUnit* owner, Vec2 start, Vec2 end, float dam, float speed, int pierce,
                            const SkillTableData* skill) {
    _owner = owner;
    _Dam = dam;
    _Speed = speed;
    _Pierce = pierce;
    _Skill = skill;
    // The control point lies midway in x: from (0, 1) to (6, 3) it is (3, 5). The curve only bends
    // towards it and passes (3, 3.5) halfway.
    _flight.Start({start, {(start.x + end.x) / 2, std::max(start.y, end.y) + ArcHeight}, end});
    GetNode().SetPosition(start);
    if (Trail) Trail->Play();
}

void BezierProjectile::UpdateObject() {
    const Vec2 back = -_flight.Advance(_Speed * Time::Delta());
    // Without movement, as when no time has passed, there is no direction for the rotation or the
    // ray.
    if (back == Vec2()) return;
    const Vec2 position = _flight.Position();
    GetNode().SetRotation(AngleOf(back));
    GetNode().SetPosition(position);

    const CastHit hit = Physics::Get().Raycast(position, back, HitReach, Physics::MaskOf({"Player", "MapLine_01"}));
    // A long frame can carry it right through the floor.
    if (!hit && position.y >= PlayerShot::GroundY()) return;

    EffectObject::Show(_Skill->HitEffect, position, eAssetBundlePathType::Common);
    GameSoundManager::Instance().Play2D(_Skill->HitSound);
    if (PlayerCar* car = hit ? hit.collider->GetNode().GetAbove<PlayerCar>() : nullptr) {
        car->OnTakeDamage(_owner, position, _Dam, false, false, nullptr);
        // A pierce of 2 flies on after the first hit on the car and ends at the second; 1 or less
        // ends at the first.
        if (--_Pierce > 0) return;
    }
    End();
}

void BezierProjectile::Fields(FieldList& fields) {
    fields.Optional("Trail", Trail);
}
