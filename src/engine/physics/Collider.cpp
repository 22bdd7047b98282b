/*
 * Turns a collider's pieces into Box2D fixtures and keeps them in step with its node. Changes
 * queue a live collider in Physics, and FollowNode later decides whether the fixtures can stay or
 * must be detached and attached anew. They hang on the b2Body of the nearest body, or on a static
 * one that the collider owns. `_carrier` is non-null exactly while the collider is attached.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace {

/// Rounding moves a collider this much on its body as the body travels; it is no reason to make the shape anew.
constexpr float PlacementTolerance = 0.002f;

bool IsNear(const Affine& a, const Affine& b) {
    const Vec2 gap = glm::abs(a.x - b.x) + glm::abs(a.y - b.y) + glm::abs(a.origin - b.origin);
    return gap.x + gap.y < PlacementTolerance;
}

Affine Shifted(Affine placement, Vec2 offset) {
    placement.origin = placement.Point(offset);
    return placement;
}

// The shapes can live on the stack because Box2D clones the shape in CreateFixture. For a triangle
// the unused fourth point is copied too, but `count` keeps it out of the polygon.
b2Fixture* CreateFixture(b2Body& carrier, b2FixtureDef definition, const Convex& piece) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (piece.IsCircle()) {
        circle.m_p = ToBox2d(piece.points[0]);
        circle.m_radius = piece.radius;
        definition.shape = &circle;
    } else {
        std::array<b2Vec2, 4> corners;
        std::ranges::transform(piece.points, corners.begin(), ToBox2d);
        polygon.Set(corners.data(), piece.count);
        definition.shape = &polygon;
    }
    return carrier.CreateFixture(&definition);
}

}  // namespace

void Collider::Fields(FieldList& fields) {
    fields("Offset", _offset);
    fields("IsTrigger", _isTrigger);
    fields("Friction", _ownMaterial.friction);
    fields("Bounciness", _ownMaterial.bounciness);
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    Reshape();
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    Reshape();
}

// Works from the node's present transform rather than from the fixtures, so it needs no FollowNode
// first.
bool Collider::Contains(Vec2 point) const {
    return std::ranges::any_of(Pieces(Shifted(GetNode().World(), _offset)),
                               [&](const Convex& piece) { return !piece.IsDegenerate() && piece.Contains(point); });
}

const PhysicsMaterial& Collider::Surface() const {
    if (material) return *material;
    return _body && _body->material ? *_body->material : _ownMaterial;
}

void Collider::Reshape() {
    Detach();
    OnPlacementChanged();
}

void Collider::OnEnable() {
    WatchPlacement();
    Physics& physics = Physics::Get();
    _serial = ++physics._lastSerial;
    physics._colliders.push_back(this);
    OnPlacementChanged();
}

void Collider::OnDisable() {
    Detach();
    Physics& physics = Physics::Get();
    std::erase(physics._colliders, this);
    // `_moved` tells whether the list of moved colliders holds this one, which spares the search
    // when it does not.
    if (std::exchange(_moved, false)) std::erase(physics._movedColliders, this);
    // Comes last because it raises signals: listeners then find the collider already detached and
    // out of both lists.
    physics._contacts->EndAllOf(*this);
}

void Collider::OnPlacementChanged() {
    // IsLive is tested first, so a collider that is not live is never marked as moved. The flag
    // keeps a live one from being queued twice.
    if (IsLive() && !std::exchange(_moved, true)) Physics::Get()._movedColliders.push_back(this);
}

void Collider::FollowNode() {
    _moved = false;
    Body* body = NearestBody();
    const Node& frame = body ? body->GetNode() : GetNode();
    // The frame has position and rotation but a scale of 1, so the node's scale stays in
    // `placement` and ends up in the fixtures. Without a body the frame is the node itself, and
    // moving or turning it leaves `placement` as it was.
    const Affine placement = Affine::Of(frame.Position(), frame.Rotation(), Vec2(1)).Inverse() * GetNode().World();
    // The collider stays live but has no fixtures until a later change queues it again.
    if (!IsFinite(placement.x + placement.y + placement.origin)) return Detach();

    if (!_carrier || body != _body || !IsNear(placement, _placement)) {
        Detach();
        Attach(body, placement);
    }
    if (!body) _carrier->SetTransform(ToBox2d(frame.Position()), glm::radians(frame.Rotation()));
}

Body* Collider::NearestBody() const {
    // No body can be nearer than one on the same node, so the walk up the parents is skipped.
    if (_body && &_body->GetNode() == &GetNode()) return _body;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (Body* body = node->Get<Body>(); body && body->_body) return body;
    }
    return nullptr;
}

void Collider::Attach(Body* body, const Affine& placement) {
    const b2BodyDef standingStill;
    _body = body;
    _carrier = body ? body->_body : Physics::Get()._world->CreateBody(&standingStill);
    _placement = placement;
    // A copy, which Physics::Step compares with the node's layer to notice a change.
    _layer = GetNode().Layer();

    b2FixtureDef definition;
    definition.isSensor = _isTrigger;
    // Triggers add no mass to the body that carries them.
    definition.density = _isTrigger ? 0 : 1;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (const Convex& piece : Pieces(Shifted(placement, _offset))) {
        if (!piece.IsDegenerate()) _fixtures.push_back(CreateFixture(*_carrier, definition, piece));
    }
    if (body) {
        body->_colliders.push_back(this);
        body->ApplyMass();
    }
}

void Collider::Detach() {
    if (!_carrier) return;
    if (_body) {
        // The carrier belongs to the body and outlives this collider's fixtures, so they go one by
        // one. A static carrier takes its fixtures with it.
        for (b2Fixture* fixture : _fixtures) _carrier->DestroyFixture(fixture);
        std::erase(_body->_colliders, this);
        _body->ApplyMass();
    } else {
        Physics::Get()._world->DestroyBody(_carrier);
    }
    _fixtures.clear();
    _body = nullptr;
    _carrier = nullptr;
}
