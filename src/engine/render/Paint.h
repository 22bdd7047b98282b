#pragma once

#include "engine/base/Math.h"

/// How a picture is coloured. Quads with different paints still share a draw call.
struct Paint {
    Color tint;
    float hitBlend = 0;   // 0 to 1, towards white
    float greyscale = 0;  // 0 to 1
    float additive = 0;   // 0 covers what is behind, 1 adds light to it
};

/// How a shape held as a distance field is coloured. The field is 0.5 on the shape's edge and rises inwards.
/// Lengths are texels of the field; `weight + outlineWidth + blur` should stay below `spread`.
struct FieldPaint {
    Color fill;
    Color outline;
    float spread = 1;        // the distance over which the field goes from 0.5 to 0 (or to 1)
    float weight = 0;        // grows the fill
    float outlineWidth = 0;  // outside the fill
    float blur = 0;          // softens the edges, for shadows
};
