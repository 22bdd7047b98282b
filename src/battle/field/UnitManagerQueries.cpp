/*
 * Picks targets among the active enemies by distance, cone, layer or collider. The searches for
 * several units hand a test to LiveWhere, which collects those that pass and are not dying. The
 * searches for one unit walk the list themselves, because they compare candidates or stop early,
 * and return null when nobody suits. Nothing is remembered between calls, but the order of the
 * list can decide the result.
 */
#include "battle/field/UnitManager.h"
#include "engine/host/Random.h"
#include "engine/physics/Collider.h"
#include "framework/utility/CheckCollider.h"
#include "units/base/BaseUnit.h"

// Every climber of a heap asks about its neighbours every frame. So each walk first rules a unit out by what its node
// holds, which costs no call, and only then asks the unit itself.

namespace {

// The cosine of about 45.6 degrees, so the cone opens that far to either side of its axis.
constexpr float ConeCosine = 0.7f;

Vec2 PlaceOf(const BaseUnit& unit) {
    return unit.GetNode().Position();
}

// The difference in x can never exceed the full distance, so the cheap first test drops only units
// that the second would drop as well. The limit itself counts as within.
bool IsWithin(const BaseUnit& unit, Vec2 pos, float distance) {
    const Vec2 place = PlaceOf(unit);
    return std::abs(place.x - pos.x) <= distance && glm::distance(place, pos) <= distance;
}

// The axis must have length 1, or the product is no cosine: an axis of length 2 would accept
// points up to about 70 degrees off.
bool IsInCone(Vec2 apex, Vec2 axis, Vec2 point) {
    return glm::dot(axis, Normalized(point - apex)) >= ConeCosine;
}

template <class Test>
UnitManager::Units LiveWhere(const UnitManager::Units& units, Test test) {
    UnitManager::Units found;
    for (BaseUnit* unit : units) {
        if (test(*unit) && !unit->IsDie()) found.push_back(unit);
    }
    return found;
}

/// Rough for the three plain shapes: a capsule counts as its box, with whatever its half width reaches beyond that.
bool Holds(const BaseUnit& unit, Vec2 point) {
    const Collider* collider = unit.Collider;
    if (!collider) return false;
    const Vec2 scale = unit.GetNode().Scale();
    // Folding the offset into one quadrant lets a single comparison per axis with half the size
    // cover both sides.
    const Vec2 offset = glm::abs(point - collider->GetNode().Position() - collider->Offset());

    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        const Vec2 half = box->Size() * 0.5f * scale;
        return offset.x <= half.x && offset.y <= half.y;
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) {
        const Vec2 half = capsule->Size() * 0.5f * scale;
        // The second test matters only for a capsule wider than it is tall. At 4 by 2 the halves
        // are 2 and 1, so a point 1.5 above the centre is outside the box but within the radius of
        // 2, and counts.
        return offset.x <= half.x && (offset.y <= half.y || glm::length(offset) <= half.x);
    }
    if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) {
        return glm::length(offset) <= circle->Radius() * scale.x;
    }
    return collider->Contains(point);
}

}  // namespace

// Distances are signed and along x, so a unit to the left of the player counts as nearer than one
// to the right.
BaseUnit* UnitManager::FindBestDistanceEnemyByLeader(Vec2 playerPos, float searchRange) const {
    BaseUnit* found = nullptr;
    float best = searchRange;
    for (BaseUnit* unit : ActiveEnemyUnits()) {
        if (unit->IsDie()) continue;
        const float distance = PlaceOf(*unit).x - playerPos.x;
        // A flyer in the nearer half of the range wins at once, even over a closer unit found
        // before. With a range of 10 and a walker found at 3, a flyer at 4 is returned.
        if (distance < searchRange * 0.5f && unit->IsFlight()) return unit;
        if (distance >= best) continue;
        // These win at once too, but only if nearer than the best so far. After a walker at 3, an
        // owner unit at 6 is passed over; listed before the walker, it would be returned.
        if (unit->IsOwnerUnit() || unit->IsFlight()) return unit;
        found = unit;
        best = distance;
    }
    return found;
}

BaseUnit* UnitManager::FindRandomEnemy(Vec2 playerPos, float searchRange) const {
    BaseUnit* found = nullptr;
    for (BaseUnit* unit : ActiveEnemyUnits()) {
        if (unit->IsDie()) continue;
        // The first live unit in range is taken without a roll and later ones replace it by
        // chance, so null means that nobody was in range.
        if (PlaceOf(*unit).x - playerPos.x < searchRange && (!found || Random::Range(0, 3) == 1)) found = unit;
        // The walk can end only once something is found, which favours units near the front of the
        // list.
        if (found && Random::Range(0, 5) == 2) break;
    }
    return found;
}

UnitManager::Units UnitManager::FindRangeEnemys(Vec2 pos, Vec2 dir, float distance, int layer) const {
    const Vec2 axis = Normalized(dir);
    return LiveWhere(ActiveEnemyUnits(), [&](const BaseUnit& unit) {
        if (unit.Layer() != layer || std::abs(PlaceOf(unit).x - pos.x) > distance) return false;
        // The reach and the cone are measured to the feet, half a height below the node. They
        // share the node's x, so the test above can reject a unit without asking for its size.
        const Vec2 feet = PlaceOf(unit) - Vec2(0, unit.GetSizeY() * 0.5f);
        return glm::distance(feet, pos) <= distance && IsInCone(pos, axis, feet);
    });
}

UnitManager::Units UnitManager::FindRadiusRangeEnemys(Vec2 pos, Vec2 dir, float distance, int layer,
                                                      float radius) const {
    return LiveWhere(ActiveEnemyUnits(), [&](const BaseUnit& unit) {
        // The radius lengthens the reach but does not widen the cone. The direction goes into the
        // cone test as it is, so the caller must pass it with length 1.
        return unit.Layer() == layer && IsWithin(unit, pos, distance + radius) && IsInCone(pos, dir, PlaceOf(unit));
    });
}

UnitManager::Units UnitManager::FindRangeEnemys(Vec2 playerPos, float searchRange) const {
    return LiveWhere(ActiveEnemyUnits(),
                     [&](const BaseUnit& unit) { return glm::distance(PlaceOf(unit), playerPos) < searchRange; });
}

UnitManager::Units UnitManager::FindRoundTargets(Vec2 pos, float round) const {
    return LiveWhere(ActiveEnemyUnits(), [&](const BaseUnit& unit) { return IsWithin(unit, pos, round); });
}

UnitManager::Units UnitManager::FindHitBoxTargets(const Collider* collider) const {
    // The unit counts as the point of its node; its own collider plays no part.
    return LiveWhere(ActiveEnemyUnits(),
                     [&](const BaseUnit& unit) { return CheckCollider::Check(collider, PlaceOf(unit)); });
}

BaseUnit* UnitManager::FindCanStateByMinDistance(Vec2 pos, float dis, eStateType state) const {
    BaseUnit* found = nullptr;
    float best = dis;
    for (BaseUnit* unit : ActiveEnemyUnits()) {
        const float distance = std::abs(PlaceOf(*unit).x - pos.x);
        // The first find may lie exactly at the limit, while later ones must be strictly nearer,
        // so of two at the same distance the earlier in the list stays. With a limit of 5, a unit
        // at 5 is accepted and a second at 5 is not.
        const bool isNearer = found ? distance < best : distance <= best;
        if (!isNearer || unit->IsDie() || !unit->IsCanState(state)) continue;
        found = unit;
        best = distance;
    }
    return found;
}

UnitManager::Units UnitManager::FindRangeEnemyLayers(Vec2 pos, float distance, LayerMask layerMask) const {
    return LiveWhere(ActiveEnemyUnits(), [&](const BaseUnit& unit) {
        // The point must lie in the unit's collider and the node must be near as well. With a
        // distance of 3, a large unit that covers the point but has its node 4 away is left out.
        return (Physics::MaskOf(unit.Layer()) & layerMask) != 0 && IsWithin(unit, pos, distance) && Holds(unit, pos);
    });
}
