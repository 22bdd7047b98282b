/*
 * Keeps a scene node and a Box2D body in step while the component is enabled. Settings live in the
 * fields and are copied to the body when there is one, so OnEnable can build a new body from them.
 * A move of the node queues the body in Physics; FollowNode carries it into the simulation and
 * PlaceNode writes the simulated place back. Both record the node's placement, which is how
 * FollowNode tells the game's moves from those of PlaceNode.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Box2d.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<Body> BodyComponent("Body");

constexpr float MinMass = 1e-4f;

b2BodyType ToBox2d(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

}  // namespace

void Body::Fields(FieldList& fields) {
    fields("Type", _type);
    fields("Mass", _mass);
    fields("GravityScale", _gravityScale);
    fields("AngularDrag", _angularDrag);
    fields("FreezeRotation", _freezeRotation);
    fields("Continuous", _continuous);
}

void Body::SetType(BodyType type) {
    if (std::exchange(_type, type) == type || !_body) return;
    _body->SetType(ToBox2d(type));
    // Box2D recomputes the mass from the fixtures on a change of type, so the set mass is put
    // back.
    ApplyMass();
    // The change drops the body's contacts. Placing it has them found again before the next step, not after.
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());
}

void Body::SetMass(float mass) {
    if (std::exchange(_mass, mass) != mass && _body) ApplyMass();
}

void Body::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Body::SetFreezeRotation(bool frozen) {
    _freezeRotation = frozen;
    if (!_body) return;
    _body->SetFixedRotation(frozen);
    // SetFixedRotation resets the mass data too.
    ApplyMass();
}

void Body::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void Body::SetContinuous(bool continuous) {
    _continuous = continuous;
    if (_body) _body->SetBullet(continuous);
}

Vec2 Body::Velocity() const {
    return _body ? FromBox2d(_body->GetLinearVelocity()) : Vec2();
}

void Body::SetVelocity(Vec2 velocity) {
    if (_body && IsFinite(velocity)) _body->SetLinearVelocity(ToBox2d(velocity));
}

void Body::AddImpulse(Vec2 impulse) {
    if (_type == BodyType::Dynamic) SetVelocity(Velocity() + impulse / std::max(_mass, MinMass));
}

void Body::OnEnable() {
    WatchPlacement();
    _nodePosition = GetNode().Position();
    _nodeRotation = GetNode().Rotation();
    _stepTravel = {};
    _stepTurn = 0;

    b2BodyDef definition;
    definition.type = ToBox2d(_type);
    if (IsFinite(_nodePosition)) definition.position = ToBox2d(_nodePosition);
    definition.angle = glm::radians(_nodeRotation);
    definition.gravityScale = _gravityScale;
    definition.angularDamping = _angularDrag;
    definition.fixedRotation = _freezeRotation;
    definition.bullet = _continuous;
    Physics& physics = Physics::Get();
    _body = physics._world->CreateBody(&definition);
    ApplyMass();
    physics._bodies.push_back(this);

    for (Collider* collider : GetNode().AllBelow<Collider>()) collider->Reshape();
}

// Each Reshape has to take its collider off the list, or the loop would not end.
void Body::OnDisable() {
    while (!_colliders.empty()) _colliders.back()->Reshape();
    Physics& physics = Physics::Get();
    physics._world->DestroyBody(std::exchange(_body, nullptr));
    std::erase(physics._bodies, this);
    if (std::exchange(_moved, false)) std::erase(physics._movedBodies, this);
}

void Body::OnPlacementChanged() {
    // The flag keeps the body in the list once, however often the node moves.
    if (_body && !std::exchange(_moved, true)) Physics::Get()._movedBodies.push_back(this);
}

void Body::ApplyMass() {
    _body->ResetMassData();
    b2MassData data;
    _body->GetMassData(&data);
    const float mass = std::max(_mass, MinMass);
    // Inertia scales with the mass: fixtures of mass 4 and inertia 8, with a set mass of 2, give
    // inertia 4.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    _body->SetMassData(&data);
}

// Each axis is judged alone: a node left at (3, 5) and now at (10, 5) sends the body to x 10,
// while y stays the body's own. Velocity is untouched.
void Body::FollowNode() {
    _moved = false;
    const Vec2 position = GetNode().Position();
    const float rotation = GetNode().Rotation();
    if ((position == _nodePosition && rotation == _nodeRotation) || !IsFinite(position)) return;

    // The node may be lagging for the picture, so what the game left alone is taken from the body.
    const Vec2 target = glm::mix(position, SimulatedPosition(), glm::equal(position, _nodePosition));
    _body->SetTransform(ToBox2d(target), rotation == _nodeRotation ? _body->GetAngle() : glm::radians(rotation));
    _nodePosition = position;
    _nodeRotation = rotation;
}

void Body::PlaceNode(float lag) {
    Node& node = GetNode();
    // With the body at x 10 after a step of 2, a lag of 0.25 puts the node at 9.5.
    const Vec2 position = SimulatedPosition() - _stepTravel * lag;
    if (position != _nodePosition) node.SetPosition(position);
    if (_type == BodyType::Dynamic && !_freezeRotation) node.SetRotation(SimulatedRotation() - _stepTurn * lag);
    // Read back from the node, since FollowNode compares for exact equality and rounding would
    // look like a move.
    _nodePosition = node.Position();
    _nodeRotation = node.Rotation();
}

Vec2 Body::SimulatedPosition() const {
    return FromBox2d(_body->GetPosition());
}

float Body::SimulatedRotation() const {
    return glm::degrees(_body->GetAngle());
}
