/*
 * Decides by plain geometry whether a point lies in a collider's area, taking position, rotation
 * and scale from the collider's node. Check picks the test by the collider's actual type. Box,
 * capsule and circle measure from a common centre, while a polygon places its points and counts
 * edge crossings.
 */
#include "framework/utility/CheckCollider.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "framework/utility/Extensions.h"

namespace {

using Extensions::Rotate;

// The offset turns with the node: at 90 degrees an offset of (1, 0) becomes (0, 1).
Vec2 Center(const Collider& collider) {
    return collider.GetNode().Position() + Rotate(collider.Offset(), collider.GetNode().Rotation());
}

/// How far a position is from the centre along each of the collider's own axes.
Vec2 DistanceInFrame(const Collider& collider, Vec2 position) {
    // Turning the difference back by the node's rotation lines it up with the collider's axes. The
    // absolute value then lets one comparison per axis cover both sides.
    return glm::abs(Rotate(position - Center(collider), -collider.GetNode().Rotation()));
}

bool InBox(const BoxCollider& box, Vec2 position) {
    const Vec2 distance = DistanceInFrame(box, position);
    // The size is not halved: at scale 1 a box of size (2, 1) covers 4 by 2.
    const Vec2 reach = box.Size() * box.GetNode().Scale();
    return distance.x <= reach.x && distance.y <= reach.y;
}

bool InCapsule(const CapsuleCollider& capsule, Vec2 position) {
    const Vec2 half = capsule.Size() * 0.5f * capsule.GetNode().Scale();
    const float radius = half.x;
    const float stem = half.y - radius;
    const Vec2 toCap = capsule.Direction() == CapsuleDirection::Vertical ? Vec2(0, stem) : Vec2(stem, 0);
    const Vec2 center = Center(capsule);
    if (glm::distance(position, center + toCap) <= radius || glm::distance(position, center - toCap) <= radius) {
        return true;
    }
    const Vec2 distance = DistanceInFrame(capsule, position);
    return distance.x <= capsule.Size().x * 0.5f && distance.y <= stem;
}

bool InCircle(const CircleCollider& circle, Vec2 position) {
    // Only the x scale counts: a radius of 1 at scale (2, 3) reaches 2.
    return glm::distance(position, Center(circle)) <= circle.Radius() * circle.GetNode().Scale().x;
}

bool InPolygon(const PolygonCollider& polygon, Vec2 position) {
    const Node& node = polygon.GetNode();
    const Affine placement = Affine::Of(node.Position() + polygon.Offset(), node.Rotation(), Vec2(1));
    const std::vector<Vec2>& points = polygon.Points();

    // Even-odd rule: each edge crossed to the left of the position flips the answer, so an odd
    // count means inside. Without points the answer stays false.
    bool isInside = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = placement.Point(points[i]);
        const Vec2 b = placement.Point(i == 0 ? points.back() : points[i - 1]);
        // An edge with both ends on the same side of the position's height is not crossed.
        // Skipping it also keeps the division below from dividing by zero, as the ends of the
        // remaining edges differ in y.
        if ((a.y < position.y) == (b.y < position.y)) continue;
        if (Lerp(a.x, b.x, (position.y - a.y) / (b.y - a.y)) < position.x) isInside = !isInside;
    }
    return isInside;
}

}  // namespace

// A null pointer fails each cast and so reaches the final false, as does a collider of some other
// type.
bool CheckCollider::Check(const Collider* collider, Vec2 position) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) return InBox(*box, position);
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(collider)) return InCapsule(*capsule, position);
    if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) return InCircle(*circle, position);
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(collider)) return InPolygon(*polygon, position);
    return false;
}
