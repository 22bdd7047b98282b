#pragma once

#include <box2d/box2d.h>

#include "engine/base/Math.h"

class Collider;

// For the source files of this folder alone.

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// Box2D aborts on anything else.
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

inline Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

/// Calls `visit(b2Fixture&)` for each fixture that the broad phase holds near `bounds`.
template <class Visit>
void ForFixturesNear(const b2World& world, const b2AABB& bounds, Visit visit) {
    struct Visitor {
        const b2BroadPhase& broadPhase;
        Visit& visit;

        bool QueryCallback(int32 proxy) {
            visit(*static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture);
            return true;
        }
    };
    Visitor visitor{world.GetContactManager().m_broadPhase, visit};
    visitor.broadPhase.Query(&visitor, bounds);
}
