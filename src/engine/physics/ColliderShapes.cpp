/*
 * Registers the four collider types and has each describe its outline as convex pieces. Each
 * Pieces override receives a placement that already includes the offset and the scale, so its
 * results are in the carrier's frame, or in world space when Collider::Contains asks. Size setters
 * go through Reshape, since existing fixtures do not change with the fields.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<CircleCollider> CircleType("CircleCollider");
const RegisterComponent<BoxCollider> BoxType("BoxCollider");
const RegisterComponent<CapsuleCollider> CapsuleType("CapsuleCollider");
const RegisterComponent<PolygonCollider> PolygonType("PolygonCollider");

/// Box2D wraps polygons in a skin this thick. A capsule's middle gives it up, or its corners would stand proud of the
/// round ends and catch on other capsules.
constexpr float PolygonSkin = 0.01f;

}  // namespace

void CircleCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields("Radius", _radius);
}

std::vector<Convex> CircleCollider::Pieces(const Affine& placement) const {
    return {Convex::Circle(placement.origin, _radius * std::max(glm::length(placement.x), glm::length(placement.y)))};
}

void BoxCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields("Size", _size);
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

std::vector<Convex> BoxCollider::Pieces(const Affine& placement) const {
    return {Convex::Box(placement.origin, placement.x * (_size.x / 2), placement.y * (_size.y / 2))};
}

void CapsuleCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields("Size", _size);
    fields("Direction", _direction);
}

void CapsuleCollider::SetSize(Vec2 size) {
    _size = size;
    Reshape();
}

// With size (0.5, 1) at scale 1, `across` has length 0.25 and `along` 0.5. That gives circles of
// radius 0.25 at 0.25 either side of the centre, and between them a box with half axes of 0.24 and
// 0.25.
std::vector<Convex> CapsuleCollider::Pieces(const Affine& placement) const {
    Vec2 across = placement.x * (_size.x / 2);
    Vec2 along = placement.y * (_size.y / 2);
    if (_direction == CapsuleDirection::Horizontal) std::swap(across, along);

    const float radius = glm::length(across);
    // A capsule no longer than it is wide is a single circle. Returning here also keeps `toEnd`
    // from pointing backwards.
    if (glm::length(along) <= radius) return {Convex::Circle(placement.origin, radius)};
    const Vec2 toEnd = along - Normalized(along) * radius;
    return {Convex::Circle(placement.origin - toEnd, radius), Convex::Circle(placement.origin + toEnd, radius),
            Convex::Box(placement.origin, across - Normalized(across) * PolygonSkin, toEnd)};
}

void PolygonCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields("Points", _points);
}

std::vector<Convex> PolygonCollider::Pieces(const Affine& placement) const {
    std::vector<Vec2> outline = _points;
    // Points are placed before the cutting, so a mirroring scale may flip the winding; Triangulate
    // accepts either.
    for (Vec2& point : outline) point = placement.Point(point);
    return Triangulate(std::move(outline));
}
