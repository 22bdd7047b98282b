#pragma once

#include <cmath>

/// The same direction, from above -180 up to 180 degrees.
inline float WrapAngle(float degrees) {
    const float turn = degrees - 360 * std::floor(degrees / 360);
    return turn > 180 ? turn - 360 : turn;
}

/// Turns the share `t` of the shorter way from one angle to another. Degrees.
inline float AngleStep(float from, float to, float t) {
    return from + t * WrapAngle(to - from);
}
