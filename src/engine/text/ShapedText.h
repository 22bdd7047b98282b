#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/FontFace.h"

/// The bytes `begin` to `end` of a text are drawn in a colour of their own.
struct ColorSpan {
    std::size_t begin;
    std::size_t end;
    Color color;
};

/// A text turned into glyphs, on one endless line and at no particular size.
struct ShapedText {
    std::string text;               // without its tags; clusters and spans index this
    std::vector<ColorSpan> colors;  // a span comes after those that enclose it
    std::vector<ShapedGlyph> glyphs;
};

/// Shapes UTF-8 text. With `readTags`, `<color=#rrggbb>` and `</color>` are taken out and become spans; anything else
/// in angle brackets is text.
///
/// The letters of each script come from the first of `faces` that has all of them, so that one accent does not leave
/// a word in two typefaces. Failing that, and for digits and signs, each character takes the first face that has it.
ShapedText ShapeText(std::string_view text, std::span<FontFace* const> faces, bool readTags = true);
