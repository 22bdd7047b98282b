#pragma once

#include <array>
#include <vector>

#include "engine/physics/Box2d.h"
#include "engine/physics/Physics.h"

/// Decides which colliders meet and how, and tells them of it.
///
/// Box2D reports fixtures, of which a collider may have several, and it overlooks triggers unless a dynamic body is
/// involved. So the touching pairs of colliders are gathered afresh after each step and compared with the last.
class Contacts final : private b2ContactFilter, private b2ContactListener {
public:
    /// Reads the settings' `layer_contacts`.
    explicit Contacts(b2World& world);

    /// Raises the signals for the step that has just run.
    void Report(const std::vector<Collider*>& liveColliders);
    /// Raises `exited` for everything that the collider touches.
    void EndAllOf(const Collider& collider);

private:
    /// Listeners may end any pair at any moment, so each side remembers whether it is owed an `exited`.
    struct Pair {
        uint64_t key;  // both serials
        std::array<Collider*, 2> sides;
        std::array<bool, 2> isEntered{};
        bool isTouching = true;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    bool LayersMeet(const Collider& a, const Collider& b) const;
    void Note(Collider& a, Collider& b);
    void NoteOverlaps(Collider& trigger);
    void MergeNoted();
    static void End(Pair& pair);

    b2World& _world;
    std::array<LayerMask, 32> _meets{};  // by layer
    std::vector<Pair> _pairs;            // by key
    std::vector<Pair> _noted, _merged;   // kept for their memory
};
