#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class Collider;
class b2Body;

/// A kinematic body goes only where it is put, or where its velocity takes it, and pushes dynamic ones aside.
enum class BodyType { Dynamic, Kinematic };
BOOST_DESCRIBE_ENUM(BodyType, Dynamic, Kinematic)

/// Lets the simulation move its node, with the shape of the colliders on and below it.
///
/// The node is the body's position: moving the node moves the body and keeps its velocity. Each time the body becomes
/// live it starts at rest. Every other property stays as it was set, through changes of type too.
class Body final : public Component {
public:
    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    /// Independent of the colliders; 1 at first.
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    void SetFreezeRotation(bool frozen);
    void SetAngularDrag(float drag);
    /// Sweeps the body along each step so that it cannot pass through anything. For the few that fly fast.
    void SetContinuous(bool continuous);

    /// World units per second. Zero, and not settable, while the body is not live.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Through the centre of mass; only a dynamic body takes it.
    void AddImpulse(Vec2 impulse);

    /// For the colliders that have none of their own.
    PhysicsMaterialPtr material;

    void Fields(FieldList& fields) override;

private:
    friend class Collider;
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override;

    void ApplyMass();
    /// Takes over whatever the game did to the node since the last `PlaceNode`.
    void FollowNode();
    /// Puts the node `lag` (0 to 1) of the last step behind the body.
    void PlaceNode(float lag);
    Vec2 SimulatedPosition() const;
    float SimulatedRotation() const;

    BodyType _type = BodyType::Dynamic;
    float _mass = 1;
    float _gravityScale = 1;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _continuous = false;

    b2Body* _body = nullptr;  // the world's; null while not live
    std::vector<Collider*> _colliders;
    bool _moved = false;   // waits in the list of Physics
    Vec2 _nodePosition{};  // as last seen or set
    float _nodeRotation = 0;
    Vec2 _stepTravel{};  // over the last step
    float _stepTurn = 0;
};
