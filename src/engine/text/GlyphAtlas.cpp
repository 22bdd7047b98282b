/*
 * Rasterises each glyph once, shrinks it to a distance field, packs that into a texture page and
 * remembers where it went. Find looks in the map first, and only a new glyph passes through Add.
 */
#include "engine/text/GlyphAtlas.h"

#include <array>

#include <stb_rect_pack.h>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace {

constexpr int PageSize = 2048;
constexpr int Oversampling = 2;

}  // namespace

// The packer keeps pointers into `nodes`, so a page must not move in memory; the atlas holds pages
// by unique_ptr for that reason.
struct GlyphAtlas::Page {
    Page() { stbrp_init_target(&packer, PageSize, PageSize, nodes.data(), PageSize); }

    bool Place(stbrp_rect& block) { return stbrp_pack_rects(&packer, &block, 1) != 0; }

    Texture texture{PageSize, PageSize};
    stbrp_context packer;
    std::array<stbrp_node, PageSize> nodes;
};

GlyphAtlas::GlyphAtlas() = default;

GlyphAtlas::~GlyphAtlas() = default;

const AtlasGlyph& GlyphAtlas::Find(FontFace& face, std::uint32_t index) {
    const auto [entry, isNew] = _glyphs.try_emplace({&face, index});
    // Blanks are stored too, so they are not rasterised again. References into a std::map survive
    // later insertions.
    if (isNew) entry->second = Add(face, index);
    return entry->second;
}

AtlasGlyph GlyphAtlas::Add(FontFace& face, std::uint32_t index) {
    // Drawn at 112 pixels per em with a margin of 24, which halve to 56 texels and a spread of 12.
    const GlyphBitmap bitmap = face.Rasterise(index, TexelsPerEm * Oversampling, Spread * Oversampling);
    if (bitmap.coverage.pixels.empty()) return {};
    const GreyImage field = MakeDistanceField(bitmap.coverage, Oversampling, Spread);

    stbrp_rect block{};
    // The extra texel keeps neighbouring fields apart.
    block.w = static_cast<stbrp_coord>(field.width + 1);
    block.h = static_cast<stbrp_coord>(field.height + 1);
    // Only the newest page is tried. A field too big even for an empty page is treated as a blank.
    if (_pages.empty() || !_pages.back()->Place(block)) {
        if (!_pages.emplace_back(std::make_unique<Page>())->Place(block)) return {};
    }
    Texture& page = _pages.back()->texture;
    page.Write(block.x, block.y, field.width, field.height, field.pixels);

    const Vec2 corner(block.x, block.y);
    const Vec2 size(field.width, field.height);
    // From oversampled pixels to texels, then from the top edge down to the bottom: a top of 104
    // and a height of 80 give 52 - 80 = -28, or -0.5 ems.
    const Vec2 bottomLeft = Vec2(bitmap.left, bitmap.top) / float(Oversampling) - Vec2(0, size.y);
    return {
        &page, {corner, corner + size}, {bottomLeft / float(TexelsPerEm), (bottomLeft + size) / float(TexelsPerEm)}};
}
