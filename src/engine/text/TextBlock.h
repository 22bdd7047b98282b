#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/TextLayout.h"

class Renderer;
struct AtlasGlyph;

/// How a text is coloured. Lengths are in ems; `weight + outline` can reach about 0.2.
struct TextPaint {
    Color color;
    Color outlineColor;
    float weight = 0;   // thickens the letters
    float outline = 0;  // around them
    float drop = 0;     // how far the outline is moved down
    float alpha = 1;    // of the whole
};

/// A text that is kept ready to draw: it is shaped again only when it or the font list has changed, and broken into
/// lines again only when, besides, its style or its box has.
class TextBlock {
public:
    void SetText(std::string_view text);
    /// Off, colour tags are shown as they are written.
    void SetReadsTags(bool readsTags);

    const TextLayout& Layout(const TextStyle& style, Vec2 box);
    /// The room that the text takes at its full size, wrapped to `width` unless that is 0.
    Vec2 Measure(const TextStyle& style, float width);
    void Draw(Renderer& renderer, const Affine& toScreen, const Rect& box, const TextStyle& style,
              const TextPaint& paint);

private:
    struct CachedLayout {
        TextStyle style;
        Vec2 box;
        TextLayout layout;
    };
    struct Quad {
        const AtlasGlyph* glyph;
        Rect rect;
        std::optional<Color> color;  // from a tag
    };

    void Shape();
    void BuildQuads(const TextLayout& layout);

    std::string _text;
    bool _readsTags = true;
    std::optional<int> _shapedWith;  // revision of the font list
    ShapedText _shaped;
    std::optional<CachedLayout> _drawn;
    std::optional<CachedLayout> _measured;
    std::vector<Quad> _quads;  // of `_drawn`; empty until it is drawn
};
