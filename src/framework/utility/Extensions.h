#pragma once

#include <string_view>

#include "engine/base/Math.h"

class Node;

namespace Extensions {

/// Counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    return Affine::Of(Vec2(), degrees, Vec2(1)).Vector(v);
}

}  // namespace Extensions

namespace TransformExtensions {

/// The first descendant of that name, depth first; null when there is none.
Node* FindChildWithName(const Node& parent, std::string_view targetName);

}  // namespace TransformExtensions
