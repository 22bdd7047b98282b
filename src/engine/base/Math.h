#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

// x points right and y up, in the world and on screen. Angles are degrees, counter-clockwise.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;

/// Truncates towards zero. Values beyond the range of int saturate, and NaN gives 0.
inline int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2();
}
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}
/// From -180 to 180.
inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// Straight (not premultiplied) sRGB channels from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A placement in the plane: where the two unit axes and the origin end up.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    /// Scales, then rotates, then moves.
    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 along = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
        return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
    }
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// Keeps lines along the axes along the axes: it turns by quarter turns at most. Exact, not within a tolerance.
    bool IsUpright() const { return (x.y == 0 && y.x == 0) || (x.x == 0 && y.y == 0); }

    /// A placement with a zero scale has no inverse: the result then maps every point to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-20f) return {Vec2(), Vec2(), Vec2()};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2()};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
    /// The smallest axis-aligned rectangle that holds the placed `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
    }
};
