/*
 * Sets shaped glyphs in a box: it picks a size, breaks the glyphs into lines at that size, then
 * places them from the top line down. Lines are measured in ems, so trying another size only
 * changes the width limit and needs no new shaping. ChooseSize tries sizes with Break and Fits,
 * and Run breaks once more at the chosen size before it places anything.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/LineBreaks.h"

namespace {

// Every face is set on the same baseline, which centres capitals in a line one em high.
constexpr float Ascent = 0.85f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float Tolerance = 0.01f;  // box units; a box fitted to its text must hold it in spite of rounding
constexpr int ShrinkSteps = 6;

// The newline that ends a line is in no line, and an empty line has `begin == end`. Trailing
// blanks are in the range though not in the width.
struct Line {
    std::size_t begin;  // glyphs
    std::size_t end;
    float width;  // ems, without trailing blanks
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 extent{0, 0};  // ems
    bool cutsWord = false;
};

// Serves one call, as it holds the text and the style by reference.
class Typesetter {
public:
    Typesetter(const ShapedText& text, const TextStyle& style, Vec2 box)
        : _text(text),
          _style(style),
          _box(box),
          _limit(box.x > 0 ? box.x + Tolerance : Unlimited, box.y > 0 ? box.y + Tolerance : Unlimited) {}

    TextLayout Run() {
        const float size = ChooseSize();
        const Paragraph paragraph = Break(size);
        // Without glyphs there are no lines, and `end` keeps this value, the corner of an empty
        // line aligned in the box. Otherwise the loop overwrites it.
        TextLayout layout{.size = size,
                          .extent = paragraph.extent * size,
                          .end = (_box - Vec2(0, size)) * _style.align,
                          .lineCount = static_cast<int>(paragraph.lines.size()),
                          .overflows = !Fits(paragraph, size)};
        layout.glyphs.reserve(_text.glyphs.size());

        // The baseline of the first line. In a box 100 high, one centred line of size 40 gives
        // (100 - 40) * 0.5 + 40 - 34 = 36.
        Vec2 pen(0, (_box.y - layout.extent.y) * _style.align.y + layout.extent.y - Ascent * size);
        for (const Line& line : paragraph.lines) {
            pen.x = (_box.x - line.width * size) * _style.align.x;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const ShapedGlyph& glyph = _text.glyphs[i];
                if (ByteAt(i) != ' ') {
                    layout.glyphs.push_back({glyph.face, glyph.index, glyph.cluster, pen + glyph.offset * size});
                }
                pen.x += Advance(i) * size;
            }
            layout.end = pen - Vec2(0, (1 - Ascent) * size);
            pen.y -= _style.lineSpacing * size;
        }
        return layout;
    }

private:
    // Halves the range between the two sizes at each step: from 20 to 40, six steps leave a gap of
    // about 0.3. The result is a size that was seen to fit, or `minSize`, which is not tried here;
    // Run finds out whether that one overflows.
    float ChooseSize() {
        float fitting = _style.minSize;
        float tooLarge = _style.size;
        if (fitting >= tooLarge || Fits(Break(tooLarge), tooLarge)) return tooLarge;
        for (int step = 0; step < ShrinkSteps; ++step) {
            const float size = (fitting + tooLarge) / 2;
            (Fits(Break(size), size) ? fitting : tooLarge) = size;
        }
        return fitting;
    }

    bool Fits(const Paragraph& paragraph, float size) const {
        // A single line is not shrunk for the sake of the empty space above and below its letters.
        const float height = paragraph.lines.size() == 1 ? Ascent : paragraph.extent.y;
        // A cut word counts as not fitting, so the text shrinks until its longest word has room.
        return !paragraph.cutsWord && paragraph.extent.x * size <= _limit.x && height * size <= _limit.y;
    }

    Paragraph Break(float size) {
        Paragraph paragraph;
        // In ems: a box 200 wide holds about 5 at size 40.
        const float limit = _style.wrap ? _limit.x / size : Unlimited;
        for (std::size_t begin = 0; begin < _text.glyphs.size();) {
            const std::size_t end = FindLineEnd(begin, limit, paragraph.cutsWord);
            paragraph.lines.push_back({begin, end, Width(begin, end)});
            paragraph.extent.x = std::max(paragraph.extent.x, paragraph.lines.back().width);
            // A newline is stepped over, while a wrapped line goes on at `end` itself. A newline
            // at the very end therefore adds no empty line, but two in a row leave one between
            // them.
            begin = end < _text.glyphs.size() && ByteAt(end) == '\n' ? end + 1 : end;
        }
        if (!paragraph.lines.empty()) paragraph.extent.y = 1 + float(paragraph.lines.size() - 1) * _style.lineSpacing;
        return paragraph;
    }

    std::size_t FindLineEnd(std::size_t begin, float limit, bool& cutsWord) {
        // Advance adds spacing after the last character too, and this takes it back: three
        // advances of 0.5 with spacing 0.1 make 1.7, not 1.8.
        float width = -_style.letterSpacing;
        std::size_t end = begin;
        for (; end < _text.glyphs.size() && ByteAt(end) != '\n'; ++end) {
            width += Advance(end);
            // Blanks may hang over the edge. Each line takes at least one glyph, or Break would
            // never finish, and a cluster is not split. `end > begin` must come before
            // StartsCluster, which reads the glyph before.
            if (width > limit && ByteAt(end) != ' ' && end > begin && StartsCluster(end)) break;
        }
        if (end == _text.glyphs.size() || ByteAt(end) == '\n') return end;

        // Most texts fit on a line, so the break opportunities are only looked for now.
        if (_breaks.empty()) _breaks = FindLineBreaks(_text.text);
        // Goes back from the first glyph that is too far right to the nearest allowed break. If
        // the line has none, the word is cut where the room ends.
        for (std::size_t i = end; i > begin; --i) {
            if (StartsCluster(i) && _breaks[_text.glyphs[i].cluster]) return i;
        }
        cutsWord = true;
        return end;
    }

    float Width(std::size_t begin, std::size_t end) const {
        while (end > begin && ByteAt(end - 1) == ' ') --end;
        float width = end > begin ? -_style.letterSpacing : 0;
        for (std::size_t i = begin; i < end; ++i) width += Advance(i);
        return width;
    }

    float Advance(std::size_t glyph) const {
        const float advance = _text.glyphs[glyph].advance;
        // Glyphs without an advance, such as many combining marks, get no spacing, which would
        // count a letter twice.
        return advance > 0 ? advance + _style.letterSpacing : advance;
    }

    char ByteAt(std::size_t glyph) const { return _text.text[_text.glyphs[glyph].cluster]; }
    bool StartsCluster(std::size_t glyph) const {
        return _text.glyphs[glyph].cluster != _text.glyphs[glyph - 1].cluster;
    }

    const ShapedText& _text;
    const TextStyle& _style;
    Vec2 _box;
    Vec2 _limit;
    std::vector<bool> _breaks;
};

}  // namespace

TextLayout LayOutText(const ShapedText& text, const TextStyle& style, Vec2 box) {
    return Typesetter(text, style, box).Run();
}
