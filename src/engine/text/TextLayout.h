#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/ShapedText.h"

/// How a text is set in its box. Sizes are the height of an em, in the box's units.
struct TextStyle {
    float size = 40;
    float minSize = 40;        // it shrinks down to this in order to fit
    bool wrap = true;          // false: only a newline starts a line
    Vec2 align{0.5f, 0.5f};    // (0, 0) is the bottom left, (1, 1) the top right
    float lineSpacing = 1.2f;  // ems from one baseline to the next
    float letterSpacing = 0;   // ems added after each character

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    FontFace* face;
    std::uint32_t index;    // in the face
    std::uint32_t cluster;  // byte offset in the shaped text
    Vec2 position;          // of its origin, from the box's bottom left corner
};

/// A text set in a box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // blanks are left out
    float size = 0;                   // after shrinking
    Vec2 extent{0, 0};                // the widest line, and the height of all lines
    Vec2 end{0, 0};                   // the bottom right corner of the last line
    int lineCount = 0;
    bool overflows = false;  // even at the least size it leaves the box, or a word had to be cut
};

/// Breaks a text into lines at the largest allowed size at which it fits the box. A side of the box that is 0 sets no
/// limit, and the text is aligned on it as on a point.
TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box);
