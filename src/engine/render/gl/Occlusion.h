#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

struct BatchVertex;

/// A polygon of a frame that has not been sent yet. Lengths are screen pixels.
struct FramePolygon {
    uint32_t first = 0;  // its first corner among the frame's vertices
    uint32_t count = 0;
    Rect bounds;
    Rect cover;              // what it paints over with opaque pixels, whatever lay there; none when empty
    bool isUpright = false;  // a rectangle along the screen's axes
    bool isHidden = false;
    bool isCut = false;  // its corners are those of rectangles, four by four, rather than of one polygon
};

/// Leaves out what later polygons paint over. A polygon that lies wholly under the cover of a later one is hidden, and
/// an upright one is cut into the rectangles that show around the covers that overlap it, whose corners are added to
/// `vertices`. The pixels of the frame stay as they would have been, since a cover is drawn opaque over all it hides.
void HideCovered(std::span<FramePolygon> polygons, std::vector<BatchVertex>& vertices);
