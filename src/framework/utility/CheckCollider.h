#pragma once

#include "engine/base/Math.h"

class Collider;

/// The hit areas of skills. They follow a collider only roughly, and the skills are tuned to that: a box reaches its
/// full width and height to each side, and offsets ignore the scale.
class CheckCollider {
public:
    /// Whether a unit at `position` is in the area. False without a collider.
    static bool Check(const Collider* collider, Vec2 position);

    template <class Unit>
    requires requires(const Unit& unit) { unit.Pos(); }
    static bool Check(const Collider* collider, const Unit& target) { return Check(collider, Vec2(target.Pos())); }
};
