#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Service.h"

class Body;
class Collider;
class Contacts;
class Node;
class b2World;

/// One bit for each of the settings' `layers`.
using LayerMask = uint32_t;

/// Where a cast first touches a collider. One that it starts in is hit at the cast's origin, at distance 0.
struct CastHit {
    Handle<Collider> collider;  // empty when nothing was hit
    Vec2 point{};
    float distance = 0;  // that the cast travelled

    explicit operator bool() const { return collider.Get() != nullptr; }
    bool operator==(const CastHit& other) const {
        return collider.Get() == other.collider.Get() && point == other.point && distance == other.distance;
    }
};

/// Simulates the live bodies and colliders, and finds colliders by place. docs/physics.md gives the rules.
///
/// Queries see every node where it is now, and triggers too. Directions need not be of unit length. Lists hold each
/// collider once, nearest first.
class Physics : public Service<Physics> {
public:
    static constexpr float StepSeconds = 0.02f;

    Physics();
    ~Physics();

    /// Nothing for a layer of -1.
    static LayerMask MaskOf(int layer) { return layer >= 0 && layer < 32 ? LayerMask(1) << layer : 0; }
    /// A name that is no layer is logged as an error.
    static LayerMask MaskOf(std::initializer_list<std::string_view> layerNames);

    /// The nearest hit, leaving out the colliders on `ignored`.
    CastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, const Node* ignored = nullptr);
    std::vector<CastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
    std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers);
    std::vector<CastHit> BoxCastAll(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance,
                                    LayerMask layers);
    /// The first collider that a ray in depth, such as the camera's through the pointer, passes through. Each collider
    /// lies flat at its node's depth.
    CastHit Pick(Vec3 origin, Vec3 direction, float distance, LayerMask layers);

    // The engine's part of each frame.

    /// Runs the steps that are due, and their contacts. Afterwards each node is exactly where its body is.
    void Advance(float seconds);
    /// Places the bodies' nodes between their last two steps, for what follows them and for the picture.
    void Smooth();

private:
    friend class Body;
    friend class Collider;

    /// Brings the simulation up to date with the nodes.
    void FollowNodes();
    void Step();
    void PlaceNodes(float lag);

    std::unique_ptr<b2World> _world;
    std::unique_ptr<Contacts> _contacts;
    std::vector<Body*> _bodies;  // the live ones
    std::vector<Collider*> _colliders;
    std::vector<Body*> _movedBodies;
    std::vector<Collider*> _movedColliders;
    uint32_t _lastSerial = 0;
    float _unsimulated = 0;  // seconds, less than a step
};
