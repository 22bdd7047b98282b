#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

/// A circle, triangle or quadrilateral: the pieces that every collider is made of.
struct Convex {
    std::array<Vec2, 4> points{};  // a circle's centre, or the corners in either winding
    int count = 0;                 // 1 for a circle
    float radius = 0;              // of a circle

    static Convex Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    /// The box that reaches from `center` by both half axes each way.
    static Convex Box(Vec2 center, Vec2 halfX, Vec2 halfY);

    bool IsCircle() const { return count == 1; }
    /// Too thin for the solver to work with, as anything is under a zero scale.
    bool IsDegenerate() const;
    /// The edge counts as inside.
    bool Contains(Vec2 point) const;
};

/// Cuts an outline of either winding, concave or not, into triangles. It must not cross itself.
std::vector<Convex> Triangulate(std::vector<Vec2> outline);
