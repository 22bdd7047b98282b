/*
 * Measures convex pieces and cuts outlines into triangles. Everything rests on the signed area
 * from Turn, whose sign tells on which side of a line a point lies.
 */
#include "engine/physics/Convex.h"

namespace {

constexpr float MinThickness = 0.01f;  // world units

/// Twice the area of the triangle: positive when its corners run counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums a fan of triangles from the first corner. A unit square gives 1 + 1 = 2, or -2 when
// clockwise; fewer than three corners give 0.
float TwiceArea(const Vec2* corners, size_t count) {
    float area = 0;
    for (size_t i = 2; i < count; ++i) area += Turn(corners[0], corners[i - 1], corners[i]);
    return area;
}

}  // namespace

Convex Convex::Box(Vec2 center, Vec2 halfX, Vec2 halfY) {
    return {{center - halfX - halfY, center + halfX - halfY, center + halfX + halfY, center - halfX + halfY}, 4, 0};
}

bool Convex::IsDegenerate() const {
    // Written as a negated comparison so that a NaN counts as degenerate too.
    if (IsCircle()) return !(radius > MinThickness);
    float longestSide = 0;
    for (int i = 0; i < count; ++i) {
        longestSide = std::max(longestSide, glm::distance(points[i], points[(i + 1) % count]));
    }
    // For a box this compares the shorter side with MinThickness: 1 by 0.005 gives 0.01 against
    // 0.02 and is too thin.
    return !(std::abs(TwiceArea(points.data(), count)) > 2 * MinThickness * longestSide);
}

bool Convex::Contains(Vec2 point) const {
    if (IsCircle()) return glm::distance(point, points[0]) <= radius;
    bool leftOfASide = false;
    bool rightOfASide = false;
    for (int i = 0; i < count; ++i) {
        const float turn = Turn(points[i], points[(i + 1) % count], point);
        leftOfASide |= turn > 0;
        rightOfASide |= turn < 0;
    }
    // Inside, all turns share one sign, whichever the winding. On an edge one turn is 0 and sets
    // neither flag. If every turn is 0, nothing is inside.
    return leftOfASide != rightOfASide;
}

std::vector<Convex> Triangulate(std::vector<Vec2> outline) {
    if (TwiceArea(outline.data(), outline.size()) < 0) std::ranges::reverse(outline);

    // Clip ears: corners that turn outwards and whose triangle holds no other corner.
    std::vector<Convex> triangles;
    size_t corner = 0;
    while (outline.size() >= 3 && corner < outline.size()) {
        const Vec2 a = outline[(corner + outline.size() - 1) % outline.size()];
        const Vec2 b = outline[corner];
        const Vec2 c = outline[(corner + 1) % outline.size()];
        const Convex ear{{a, b, c}, 3, 0};
        // Compares by position, so a repeated point equal to one of the ear's corners does not
        // block it.
        const auto intrudes = [&](Vec2 p) { return p != a && p != b && p != c && ear.Contains(p); };
        // A corner on a straight line turns by 0 and is clipped as well. Its flat triangle is
        // degenerate, and Collider::Attach leaves it out.
        if (Turn(a, b, c) < 0 || std::ranges::any_of(outline, intrudes)) {
            ++corner;
            continue;
        }
        triangles.push_back(ear);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(corner));
        // Removing a corner changes its neighbours, so the search starts over. A full pass without
        // an ear ends the loop, with the triangles found so far.
        corner = 0;
    }
    return triangles;
}
