/*
 * Answers casts and picks. The casts first call FollowNodes so that fixtures match the nodes, then
 * build a Sweep, gather fixtures near its bounds and test each one exactly with TouchWithRay or
 * TouchWithShape. Cast turns touches into hits, from which Raycast keeps the nearest and CastAll
 * one per collider. Pick takes another path: it meets the plane of each live collider and asks
 * Contains.
 */
#include <optional>

#include <box2d/b2_distance.h>

#include "engine/physics/Box2d.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

namespace {

/// Longer casts, endless ones included, are cut to this.
constexpr float MaxDistance = 10000;

struct Touch {
    Vec2 point;
    float fraction;  // of the travel
};

/// The path of a ray, or of the centre of a shape that reaches `reach` around it.
struct Sweep {
    Vec2 origin, travel, reach;

    Sweep(Vec2 from, Vec2 direction, float distance, Vec2 halfExtent = {})
        : origin(from), travel(Normalized(direction) * std::clamp(distance, 0.0f, MaxDistance)), reach(halfExtent) {}

    // Such a sweep, shorter than a millionth of a unit, is tested only where it starts.
    bool IsStill() const { return glm::dot(travel, travel) < 1e-12f; }
    // From (0, 0) with a travel of (3, -2) and a reach of 0.5 each way, the box runs from (-0.5,
    // -2.5) to (3.5, 0.5).
    b2AABB Bounds() const {
        return {ToBox2d(glm::min(origin, origin + travel) - reach), ToBox2d(glm::max(origin, origin + travel) + reach)};
    }
};

std::optional<Touch> TouchWithRay(const Sweep& sweep, const b2Fixture& fixture) {
    // Has to be asked separately, since Box2D's ray cast reports no hit for a ray that starts
    // inside a shape.
    if (fixture.TestPoint(ToBox2d(sweep.origin))) return Touch{sweep.origin, 0};
    b2RayCastOutput output;
    const b2RayCastInput input{ToBox2d(sweep.origin), ToBox2d(sweep.origin + sweep.travel), 1};
    if (sweep.IsStill() || !fixture.RayCast(&output, input, 0)) return std::nullopt;
    return Touch{sweep.origin + sweep.travel * output.fraction, output.fraction};
}

// The fixture stands still as proxy A while the cast shape moves as proxy B. B's angle is 0, so
// any rotation must already be in its vertices.
std::optional<Touch> TouchWithShape(const Sweep& sweep, const b2DistanceProxy& shape, const b2Fixture& fixture) {
    b2ShapeCastInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    input.proxyB = shape;
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB.Set(ToBox2d(sweep.origin), 0);
    input.translationB = ToBox2d(sweep.travel);

    // The last value makes the distance count both shapes' radii, so `gap` lies between their
    // outlines and not their cores.
    const b2DistanceInput atStart{input.proxyA, input.proxyB, input.transformA, input.transformB, true};
    b2SimplexCache cache{};
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &atStart);
    if (gap.distance < b2_linearSlop) return Touch{sweep.origin, 0};

    b2ShapeCastOutput output;
    if (sweep.IsStill() || !b2ShapeCast(&output, &input)) return std::nullopt;
    return Touch{FromBox2d(output.point), output.lambda};
}

/// Calls `found(CastHit)` for each fixture on `layers` that `touch(fixture)` reaches.
template <class Test, class Found>
void Cast(const b2World& world, const Sweep& sweep, LayerMask layers, Test touch, Found found) {
    if (!IsFinite(sweep.origin + sweep.travel + sweep.reach)) return;
    ForFixturesNear(world, sweep.Bounds(), [&](b2Fixture& fixture) {
        Collider& collider = ColliderOf(&fixture);
        // Reads the layer from the node instead of the collider's copy, so a change counts even
        // before the next step.
        if (!(layers & Physics::MaskOf(collider.GetNode().Layer()))) return;
        if (const std::optional<Touch> first = touch(fixture)) {
            // The fraction becomes a distance here: 0.25 of a travel of length 10 is 2.5.
            found(CastHit{collider, first->point, first->fraction * glm::length(sweep.travel)});
        }
    });
}

template <class Test>
std::vector<CastHit> CastAll(const b2World& world, const Sweep& sweep, LayerMask layers, Test touch) {
    std::vector<CastHit> hits;
    Cast(world, sweep, layers, touch, [&](const CastHit& hit) {
        // A collider may be made of several fixtures.
        const auto known =
            std::ranges::find(hits, hit.collider.Get(), [](const CastHit& h) { return h.collider.Get(); });
        if (known == hits.end()) {
            // The first fixture of a collider adds its hit; later ones only replace it when they
            // are nearer.
            hits.push_back(hit);
        } else if (hit.distance < known->distance) {
            *known = hit;
        }
    });
    std::ranges::sort(hits, {}, &CastHit::distance);
    return hits;
}

}  // namespace

CastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, const Node* ignored) {
    FollowNodes();
    const Sweep sweep(origin, direction, distance);
    const auto touch = [&](b2Fixture& fixture) {
        // With `ignored` null no collider is left out, as a node's address is never null.
        return &ColliderOf(&fixture).GetNode() == ignored ? std::nullopt : TouchWithRay(sweep, fixture);
    };
    CastHit nearest;
    Cast(*_world, sweep, layers, touch, [&](const CastHit& hit) {
        if (!nearest || hit.distance < nearest.distance) nearest = hit;
    });
    return nearest;
}

std::vector<CastHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    FollowNodes();
    const Sweep sweep(origin, direction, distance);
    return CastAll(*_world, sweep, layers, [&](b2Fixture& fixture) { return TouchWithRay(sweep, fixture); });
}

std::vector<CastHit> Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                            LayerMask layers) {
    FollowNodes();
    // The proxy keeps a pointer to this point, so it must outlive the cast. The same holds for the
    // corners in BoxCastAll.
    const b2Vec2 center(0, 0);
    b2DistanceProxy circle;
    // A negative radius works like its positive counterpart.
    circle.Set(&center, 1, std::abs(radius));
    const Sweep sweep(origin, direction, distance, Vec2(circle.m_radius));
    return CastAll(*_world, sweep, layers, [&](b2Fixture& fixture) { return TouchWithShape(sweep, circle, fixture); });
}

std::vector<CastHit> Physics::BoxCastAll(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance,
                                         LayerMask layers) {
    FollowNodes();
    const Affine half = Affine::Of({}, degrees, size / 2.0f);
    std::array<b2Vec2, 4> corners;
    std::ranges::transform(Convex::Box({}, half.x, half.y).points, corners.begin(), ToBox2d);
    b2DistanceProxy box;
    box.Set(corners.data(), corners.size(), 0);
    // The absolute half axes add up to the turned box's extent. A 2 by 2 box at 45 degrees reaches
    // about 1.41 each way.
    const Sweep sweep(origin, direction, distance, glm::abs(half.x) + glm::abs(half.y));
    return CastAll(*_world, sweep, layers, [&](b2Fixture& fixture) { return TouchWithShape(sweep, box, fixture); });
}

CastHit Physics::Pick(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    CastHit nearest;
    // A ray that runs parallel to the colliders' planes crosses none of them, and the division
    // below would fail.
    if (direction.z == 0) return nearest;
    // With unit length, `along` is a true distance in depth and plane together, comparable with
    // `distance`.
    direction = glm::normalize(direction);
    for (Collider* collider : _colliders) {
        const Node& node = collider->GetNode();
        if (!(layers & MaskOf(node.Layer()))) continue;
        const float along = (node.Depth() - origin.z) / direction.z;
        // Drops planes behind the origin, beyond the range or no nearer than the best hit, before
        // the costlier Contains.
        if (along < 0 || along > distance || (nearest && along >= nearest.distance)) continue;
        const Vec2 point = origin + direction * along;
        if (collider->Contains(point)) nearest = {collider, point, along};
    }
    return nearest;
}
