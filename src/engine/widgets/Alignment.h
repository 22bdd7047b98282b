#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

/// Where content lies in a larger rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
BOOST_DESCRIBE_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// (0, 0) for the bottom left, (1, 1) for the top right.
inline Vec2 FractionsOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}
