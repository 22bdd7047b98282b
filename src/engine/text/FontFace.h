#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/DistanceField.h"

class FontFace;

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    FontFace* face;
    std::uint32_t index;    // in the face
    std::uint32_t cluster;  // byte offset of the first character that it stands for
    Vec2 offset;            // from the pen
    float advance;
};

/// A glyph's coverage, and where its top left corner lies from the pen, in pixels with y up.
struct GlyphBitmap {
    GreyImage coverage;
    int left = 0;
    int top = 0;
};

/// One face of one font file: what it covers, how it shapes a run of text and what its glyphs look like.
class FontFace {
public:
    /// `name` is the path of a font file, or a fontconfig pattern such as "Dosis:style=ExtraBold", in which a
    /// charset ("Dosis:charset=20-7e") limits the characters taken from the face and "embolden=true" thickens them.
    /// Null when that very family is not installed: no look-alike stands in for it.
    static std::unique_ptr<FontFace> Open(const std::string& name);
    ~FontFace();

    /// False too for a visible character that the face maps to an empty outline.
    bool Has(char32_t character);

    /// Appends the glyphs of the bytes `begin` to `end` of `text`, which are of one script.
    void Shape(std::string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs);

    /// Draws a glyph with `margin` empty pixels around it. The picture is empty for a blank.
    GlyphBitmap Rasterise(std::uint32_t index, int pixelsPerEm, int margin);

private:
    struct Handles;

    FontFace(std::unique_ptr<Handles> handles, float thickening);

    std::unique_ptr<Handles> _handles;
    float _thickening;  // ems
    float _rise = 0;    // ems; some faces hang their capitals below the baseline
    std::unordered_map<char32_t, bool> _coverage;
};
