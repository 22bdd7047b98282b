/*
 * Owns the Box2D world and runs it in fixed steps. Moved nodes are first carried into the
 * simulation, then the world steps, and the results are written back to the nodes before contacts
 * are reported. Time left over stays in `_unsimulated` for the next Advance, and Smooth uses it to
 * place nodes between steps.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float Gravity = -9.81f;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

}  // namespace

Physics::Physics()
    : _world(std::make_unique<b2World>(b2Vec2(0, Gravity))), _contacts(std::make_unique<Contacts>(*_world)) {
    // The game moves bodies and takes their supports away without telling those that rest on them.
    _world->SetAllowSleeping(false);
}

// Defined here, where b2World and Contacts are complete types, as their unique_ptrs require.
Physics::~Physics() = default;

LayerMask Physics::MaskOf(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = 0;
    for (std::string_view name : layerNames) {
        const int layer = Scene::Get().LayerIndex(name);
        if (layer < 0) Log::Error("there is no layer \"{}\"", name);
        mask |= MaskOf(layer);
    }
    return mask;
}

void Physics::Advance(float seconds) {
    PlaceNodes(0);
    // An Advance of 0.05 seconds from nothing left over runs two steps and keeps about 0.01.
    // Smooth then passes a lag of about 0.5.
    for (_unsimulated += seconds; _unsimulated >= StepSeconds; _unsimulated -= StepSeconds) Step();
}

void Physics::Smooth() {
    PlaceNodes(1 - _unsimulated / StepSeconds);
}

void Physics::FollowNodes() {
    for (Body* body : _movedBodies) body->FollowNode();
    _movedBodies.clear();
    for (Collider* collider : _movedColliders) collider->FollowNode();
    _movedColliders.clear();
}

void Physics::PlaceNodes(float lag) {
    FollowNodes();
    for (Body* body : _bodies) body->PlaceNode(lag);
}

void Physics::Step() {
    for (Collider* collider : _colliders) {
        // Reshape drops the fixtures and, with them, contacts that were allowed under the old
        // layer.
        if (collider->_layer != collider->GetNode().Layer()) collider->Reshape();
    }
    FollowNodes();

    // Sweeping costs a pass over every contact for each impact, which a heap cannot afford all the time.
    _world->SetContinuousPhysics(std::ranges::any_of(_bodies, &Body::_continuous));
    for (Body* body : _bodies) {
        // Storing the negated start lets the addition after the step leave the difference: from 3
        // to 3.2 gives 0.2.
        body->_stepTravel = -body->SimulatedPosition();
        body->_stepTurn = -body->SimulatedRotation();
    }
    _world->Step(StepSeconds, VelocityIterations, PositionIterations);
    for (Body* body : _bodies) {
        body->_stepTravel += body->SimulatedPosition();
        body->_stepTurn += body->SimulatedRotation();
        body->PlaceNode(0);
    }
    // Runs after the world's step because Box2D forbids creating or destroying bodies during it,
    // and listeners may do either.
    _contacts->Report(_colliders);
}
