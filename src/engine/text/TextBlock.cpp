/*
 * Keeps a text together with what is derived from it: the shaped glyphs, one layout for drawing,
 * one for measuring, and the quads to draw. Layout and Measure call Shape first, which drops both
 * layouts if the text, the tag setting or the font list has changed. Draw goes through Layout,
 * fills the quads if there are none, and sends them to the renderer once for the outlines and once
 * for the letters.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"

void TextBlock::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // An empty revision equals no font revision, so the next Layout or Measure shapes again.
    _shapedWith.reset();
}

void TextBlock::SetReadsTags(bool readsTags) {
    if (std::exchange(_readsTags, readsTags) != readsTags) _shapedWith.reset();
}

const TextLayout& TextBlock::Layout(const TextStyle& style, Vec2 box) {
    Shape();
    if (!_drawn || _drawn->style != style || _drawn->box != box) {
        _drawn = {style, box, LayOutText(_shaped, style, box)};
        // The quads point into the old layout's sizes and places. Shape drops `_drawn` but leaves
        // them, so they must go here.
        _quads.clear();
    }
    return _drawn->layout;
}

Vec2 TextBlock::Measure(const TextStyle& style, float width) {
    Shape();
    if (!_measured || _measured->style != style || _measured->box.x != width) {
        TextStyle fullSize = style;
        // With equal sizes the layout does not shrink. The cache keeps the caller's style, not
        // this one, or the comparison above would miss.
        fullSize.minSize = style.size;
        _measured = {style, {width, 0}, LayOutText(_shaped, fullSize, {width, 0})};
    }
    return _measured->layout.extent;
}

void TextBlock::Draw(Renderer& renderer, const Affine& toScreen, const Rect& box, const TextStyle& style,
                     const TextPaint& paint) {
    const TextLayout& layout = Layout(style, box.Size());
    if (_quads.empty()) BuildQuads(layout);

    const auto drawAll = [&](Vec2 shift, float growth, Color color, bool useTags) {
        const Affine placement = toScreen * Affine{.origin = box.min + shift};
        FieldPaint field{.spread = GlyphAtlas::Spread, .weight = growth * GlyphAtlas::TexelsPerEm};
        for (const Quad& quad : _quads) {
            // A tag replaces the colour but still fades with it: a tag alpha of 1 in a text of
            // alpha 0.5 gives 0.5.
            field.fill = useTags && quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color;
            field.fill.a *= paint.alpha;
            field.outline = field.fill.WithAlpha(0);
            renderer.DrawField(*quad.glyph->page, placement, quad.rect, quad.glyph->texels, field);
        }
    };
    // All outlines go first, or each would cut into the letter before it. They overlap, so in a fade they would stay
    // darker than the letters unless they went faster.
    const float opacity = paint.color.a * paint.color.a * paint.alpha;
    // `drawAll` multiplies by `paint.alpha` once more, so that fade is squared too: at 0.5 the
    // letters keep a half and the outline a quarter.
    const Color edge = paint.outlineColor.WithAlpha(paint.outlineColor.a * opacity);
    if (paint.outline > 0) drawAll({0, -paint.drop * layout.size}, paint.weight + paint.outline, edge, false);
    drawAll({0, 0}, paint.weight, paint.color, true);
}

void TextBlock::Shape() {
    Fonts& fonts = Fonts::Get();
    if (_shapedWith == fonts.Revision()) return;
    _shapedWith = fonts.Revision();
    _shaped = ShapeText(_text, fonts.Faces(), _readsTags);
    _drawn.reset();
    _measured.reset();
}

void TextBlock::BuildQuads(const TextLayout& layout) {
    GlyphAtlas& atlas = Fonts::Get().Atlas();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph& glyph = atlas.Find(*placed.face, placed.index);
        if (!glyph.page) continue;
        Quad quad{&glyph,
                  {placed.position + glyph.box.min * layout.size, placed.position + glyph.box.max * layout.size}};
        for (const ColorSpan& span : _shaped.colors) {
            // There is no break: inner spans come later, so the last match is the innermost tag.
            if (placed.cluster >= span.begin && placed.cluster < span.end) quad.color = span.color;
        }
        _quads.push_back(quad);
    }
}
