#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

class FontFace;
class Texture;

/// Where a glyph's distance field is kept.
struct AtlasGlyph {
    const Texture* page = nullptr;  // null for a blank
    Rect texels;                    // y from the top
    Rect box;                       // ems from the glyph's origin, with the field's margin
};

/// Pages of glyph distance fields, which grow as glyphs are asked for. One field serves every size and outline.
class GlyphAtlas {
public:
    static constexpr int TexelsPerEm = 56;
    static constexpr int Spread = 12;  // texels; no outline can be wider

    GlyphAtlas();
    ~GlyphAtlas();

    /// Rasterises the glyph if it is new. The result is valid for the life of the atlas.
    const AtlasGlyph& Find(FontFace& face, std::uint32_t index);
    std::size_t GlyphCount() const { return _glyphs.size(); }

private:
    struct Page;

    AtlasGlyph Add(FontFace& face, std::uint32_t index);

    std::vector<std::unique_ptr<Page>> _pages;
    std::map<std::pair<const FontFace*, std::uint32_t>, AtlasGlyph> _glyphs;
};
