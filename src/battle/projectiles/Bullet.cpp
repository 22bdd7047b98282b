/*
 * Flies one of the player's shots straight or along a Bezier curve, and strikes what it meets.
 * SetDirection or SetBeazier starts the flight: either one loads the weapon's values through
 * Launch, and StartFlight then drops old pending hits and attaches the trail. Each update moves
 * the shot, ends it if it has reached the ground, gathers targets ahead into `_hits` and then
 * resolves those that are due. `_Direction` links the steps, since the casts look along it.
 */
#include "battle/projectiles/Bullet.h"

#include "battle/projectiles/TrailObject.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "units/base/BaseUnit.h"

namespace {

const RegisterComponent<Bullet> BulletType("Bullet");

constexpr float HitReach = 0.5f;  // how near a shot must come to what it hits
constexpr float MinLobReach = 1.5f;
constexpr float MinLobHeight = 3;
constexpr float FarAway = 9999;

// The unit's term is preferred, so that a pending hit lapses with the unit and not with one of its
// colliders.
Life TermOf(const Collider& collider) {
    const BaseUnit* unit = collider.GetNode().GetAbove<BaseUnit>();
    return unit ? unit->GetTerm() : collider.GetTerm();
}

}  // namespace

void Bullet::Prepare(const Template& source, int count) {
    for (int i = 0; i < count; ++i) {
        // A shot that was not launched has `_isPlay` false, so End skips the extra skills, which
        // would read a weapon that is not set.
        if (Bullet* bullet = PoolManager::Instance().CreateObject<Bullet>(source, Vec2(FarAway), 0, true))
            bullet->End();
    }
}

void Bullet::SetDirection(Vec2 dir, bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon) {
    PlayerShot::SetDirection(dir, isAutoSkill, isSkill, std::move(weapon));
    StartFlight(false);
}

void Bullet::SetBeazier(Vec2 start, Vec2 end, bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon) {
    Launch(isAutoSkill, isSkill, std::move(weapon));
    const float dx = end.x - start.x;
    // The minimums keep a short lob arched. From (0, 2) to x = 10 the middle point is (10, 12); to
    // x = 1, or to a point behind the start, it is (1.5, 5). A skill takes its height from `end.y`
    // instead.
    const Vec2 top{start.x + std::max(dx, MinLobReach), isSkill ? end.y : start.y + std::max(dx, MinLobHeight)};
    _flight.Start({start, top, {end.x, GroundY()}});
    StartFlight(true);
}

void Bullet::StartFlight(bool isBezier) {
    _isBezier = isBezier;
    _hits.clear();
    if (!_trailObj) return;
    if (auto* trail = PoolManager::Instance().CreateObject<TrailObject>(*_trailObj, Vec2())) trail->Run(GetNode());
}

void Bullet::UpdateObject() {
    if (_isBezier) {
        FlyCurve();
    } else if (!FlyStraight()) {
        // FlyStraight has already ended the shot here, so nothing more may be done with it.
        return;
    }
    if (_Pierce <= 0) Log::Debug("Pierce == 0 ");
    if (Land()) return;
    LookAhead();
    ResolveHits();
}

void Bullet::FlyCurve() {
    const Vec2 step = _flight.Advance(_Speed * Time::Delta());
    _Direction = Normalized(step);
    // A step of no length has no angle, so the node keeps the rotation it had.
    if (_Direction != Vec2()) GetNode().SetRotation(AngleOf(step));
    GetNode().SetPosition(_flight.Position());
}

void Bullet::LookAhead() {
    const std::vector<CastHit> hits =
        Collider ? CastBox(HitReach)
                 : Physics::Get().RaycastAll(GetNode().Position(), _Direction, _hitCorrectionDistance, _LayerMask);
    for (const CastHit& hit : hits) {
        // Colliders already struck stay out, or a piercing shot would queue them again while it
        // passes through them.
        const bool isPending = std::ranges::find(_hits, hit, &PendingHit::hit) != _hits.end();
        if (!isPending && !HasHit(hit.collider)) _hits.push_back({hit, TermOf(*hit.collider)});
    }
}

void Bullet::ResolveHits() {
    // Going backwards keeps the lower indices valid when an entry is erased.
    for (auto i = std::ssize(_hits); i-- > 0;) {
        const PendingHit pending = _hits[i];
        // A ray may see a target 3 units away; it stays pending until the shot is within 0.5 of
        // the hit point. A box cast reaches no further than that, so its hits are resolved at
        // once.
        if (!Collider && glm::distance(pending.hit.point, GetNode().Position()) > HitReach) continue;
        _hits.erase(_hits.begin() + i);
        if (pending.term.IsAlive() && OnTargetHIT(pending.hit.collider)) return _hits.clear();
    }
}

void Bullet::Fields(FieldList& fields) {
    PlayerShot::Fields(fields);
    fields("TrailObj", _trailObj);
    fields("HitCorrectionDistance", _hitCorrectionDistance);
}
