/*
 * Reads one SVG file and cuts it into sprites, and for a rig also into limbs with their pivots and
 * parents. The file is parsed and checked first; then it is treated as a sheet with a sprite for
 * each drawn group, as a rig with a sprite for each visible limb, or as a single picture. Each
 * sprite is rendered from its box and trimmed to its ink, and the trimmed bitmap is searched for
 * its solid part and for the pieces worth drawing. Positions are kept in art pixels with y
 * downwards, whatever coordinates the file draws in. Any mistake is thrown as an error that names
 * the file and line.
 */
#include "ArtSource.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "BakeError.h"
#include "BakeFiles.h"
#include "SvgImage.h"

namespace {

constexpr int MaxSpriteSide = 4088;  // with its gutter, the largest texture that every GPU takes

/// Texels of the full-size level that a filtered sample at the smallest level reads around its point. The solid part
/// keeps this far from see-through pixels, and the pieces this far around visible ones.
constexpr int FilterReach = 8;
constexpr int PieceCell = 32;             // texels; pieces are made of square cells
constexpr int LeastCutArea = 128 * 128;   // texels; a smaller picture is drawn whole
constexpr double MostPiecesShare = 0.85;  // of the ink; pieces that leave out less are not worth their corners
constexpr int LeastSolidSide = 16;        // texels; a smaller solid part hides too little to be worth knowing

/// The largest rectangle of fully opaque pixels, shrunk by `FilterReach`: x, y, width, height. Empty when there is
/// none.
std::array<int, 4> SolidPart(const Bitmap& bitmap) {
    // Goes down the rows and treats the opaque runs above each row as bars, looking for the
    // largest rectangle under them. The stack holds columns whose bars rise from left to right; a
    // bar is measured when a bar no higher than itself ends it.
    std::array<int, 4> best{};
    // The extra column stays 0 and so ends all bars still open at the end of each row.
    std::vector<int> heights(bitmap.width + 1, 0);  // of the opaque run that ends on this row; 0 past the end
    std::vector<int> rising;                        // columns whose heights rise
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const bool isOpaque = bitmap.pixels[size_t(y) * bitmap.width + x] >> 24 == 0xff;
            heights[x] = isOpaque ? heights[x] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= bitmap.width; ++x) {
            // Bars of heights 3, 3, 1: column 1 removes column 0 with an area of 3, then column 2
            // removes column 1, which reaches back to the left edge and gives 2 x 3 = 6. Equal
            // bars may be removed early, since the last of them covers the full width.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (int64_t(x - left) * height > int64_t(best[2]) * best[3])
                    best = {left, y - height + 1, x - left, height};
            }
            rising.push_back(x);
        }
    }
    // A rectangle of 40 by 30 shrinks to 24 by 14, and is dropped because 14 is below the least
    // side. If nothing was opaque the sides are negative here, and the same test drops it.
    best = {best[0] + FilterReach, best[1] + FilterReach, best[2] - 2 * FilterReach, best[3] - 2 * FilterReach};
    if (std::min(best[2], best[3]) < LeastSolidSide) return {};
    return best;
}

/// Rectangles of cells, x, y, width and height in texels, that hold every pixel from which a sample can read a visible
/// one. Cells that share a row's run are merged downwards. None when they would leave out too little.
std::vector<std::array<int, 4>> InkPieces(const Bitmap& bitmap) {
    if (bitmap.width * bitmap.height < LeastCutArea) return {};
    // Rounded up, so that the rest at the right and bottom edges gets cells too: a width of 100
    // takes 4 columns, the last with 4 texels in it.
    const int columns = (bitmap.width + PieceCell - 1) / PieceCell, rows = (bitmap.height + PieceCell - 1) / PieceCell;
    std::vector<bool> isInked(size_t(columns) * rows);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[size_t(y) * bitmap.width + x] >> 24 == 0) continue;
            // Marks all the cells within reach of the pixel, not just its own. A visible pixel at
            // x = 30 reaches from 22 to 38 and so marks columns 0 and 1.
            const int top = std::max(y - FilterReach, 0) / PieceCell,
                      bottom = std::min(y + FilterReach, bitmap.height - 1) / PieceCell;
            const int left = std::max(x - FilterReach, 0) / PieceCell,
                      right = std::min(x + FilterReach, bitmap.width - 1) / PieceCell;
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) isInked[size_t(row) * columns + column] = true;
            }
        }
    }

    std::vector<std::array<int, 4>> pieces, open;  // open: in cells, still growing downwards
    int64_t area = 0;
    const auto close = [&](const std::array<int, 4>& cells) {
        const int x = cells[0] * PieceCell, y = cells[1] * PieceCell;
        // The last cell can stick out over the edge of the bitmap, so the piece is cut back to it.
        const int width = std::min(cells[2] * PieceCell, bitmap.width - x);
        const int height = std::min(cells[3] * PieceCell, bitmap.height - y);
        pieces.push_back({x, y, width, height});
        area += int64_t(width) * height;
    };
    // Runs one row past the end. That row has no runs, so all the rectangles still open are closed
    // by it.
    for (int row = 0; row <= rows; ++row) {
        std::vector<std::array<int, 4>> next;
        for (int column = 0; row < rows && column < columns;) {
            if (!isInked[size_t(row) * columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && isInked[size_t(row) * columns + column]) ++column;
            // A rectangle grows only if this row has a run with the same first column and the same
            // width; any other run starts a new rectangle.
            const auto same = std::ranges::find_if(
                open, [&](const auto& cells) { return cells[0] == first && cells[2] == column - first; });
            if (same == open.end()) {
                next.push_back({first, row, column - first, 1});
            } else {
                next.push_back({first, (*same)[1], column - first, (*same)[3] + 1});
                // Taken out of the open ones because it lives on in `next`; those left over end on
                // the row above.
                open.erase(same);
            }
        }
        for (const auto& cells : open) close(cells);
        open = std::move(next);
    }
    // The pieces do not overlap, so their areas can simply be added. Of a bitmap with 40000 texels
    // they may cover up to 34000.
    if (double(area) > MostPiecesShare * bitmap.width * bitmap.height) return {};
    return pieces;
}

/// Crops the sprite to its ink and a clear rim of one pixel, which keeps its edge smooth when it turns.
void Trim(CutSprite& sprite) {
    // A reference to the sprite's own bitmap, not a copy, so that bitmap may be replaced only when
    // the work below is done.
    const Bitmap& whole = sprite.bitmap;
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.pixels[size_t(y) * whole.width + x] == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            // Right and bottom are exclusive. A single column of ink at x = 5 gives left 4 and
            // right 7, which is three columns with the rim.
            right = std::max(right, std::min(x + 2, whole.width));
            // Rows are visited from top to bottom, so the latest one with ink is always the lowest
            // and needs no max.
            bottom = std::min(y + 2, whole.height);
        }
    }
    // Any ink would have made this at least 1. Without ink the bitmap is emptied, which callers
    // take as the sign that nothing is visible.
    if (right == 0) {
        sprite.bitmap = {};
        return;
    }

    Bitmap ink{right - left, bottom - top, {}};
    for (int y = top; y < bottom; ++y) {
        const auto row = whole.pixels.begin() + ptrdiff_t(y) * whole.width;
        ink.pixels.insert(ink.pixels.end(), row + left, row + right);
    }
    // Art pixels for each baked pixel: a box 50 wide that was baked 100 wide gives 0.5.
    const ArtPoint pixel{sprite.size.x / whole.width, sprite.size.y / whole.height};
    sprite.inkStart = {left * pixel.x, top * pixel.y};
    sprite.inkSize = {ink.width * pixel.x, ink.height * pixel.y};
    // Each corner is worked out from its texel alone, so that the same texel edge gives the same number.
    const auto inBox = [&](const std::array<int, 4>& texels) {
        return ArtBox{{(left + texels[0]) * pixel.x, (top + texels[1]) * pixel.y},
                      {(left + texels[0] + texels[2]) * pixel.x, (top + texels[1] + texels[3]) * pixel.y}};
    };
    if (const auto solid = SolidPart(ink); solid[2] > 0) sprite.solid = inBox(solid);
    for (const auto& piece : InkPieces(ink)) sprite.pieces.push_back(inBox(piece));
    sprite.bitmap = std::move(ink);
}

// Tells the elements that make a picture from the likes of <style>, <defs> and <variant>. A
// missing element has an empty name and counts as not drawn, which CheckParents relies on.
bool IsDrawn(pugi::xml_node element) {
    static const std::set<std::string_view> drawn = {"g",    "path",     "rect",    "circle", "ellipse",
                                                     "line", "polyline", "polygon", "use"};
    return drawn.contains(element.name());
}

/// Reads one source file and cuts it up.
class Cutter {
public:
    // Keeps references to the file and the palette, so both must outlive the cutter. The canvas is
    // read here because all later conversions of coordinates divide by its sides.
    Cutter(const std::filesystem::path& file, const std::string& palette)
        : _file(file), _palette(palette), _text(ReadSource(file)) {
        const pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
        if (!parsed) throw BakeError(_file, LineAt(parsed.offset), parsed.description());
        _root = _document.child("svg");
        if (!_root) throw BakeError(_file, 1, "the root element must be <svg>");
        ReadCanvas();
        CheckElements();
    }

    // Hands its result over by moving it, so it can be called once for each cutter.
    CutArt Cut() {
        _art.hasOwnPages = _root.attribute("data-own-pages").as_bool();
        if (_root.attribute("data-sheet").as_bool()) {
            CutSheet();
            return std::move(_art);
        }
        // One direct child with both an id and a pivot makes the whole file a rig, and then each
        // drawn child needs an id.
        const bool isRig = _root.find_child(
            [](pugi::xml_node child) { return child.attribute("id") && child.attribute("data-pivot"); });
        const auto cut = [&](const std::string& name, pugi::xml_node variant) {
            const SvgImage image = Load(variant);
            if (isRig) return CutLimbs(image, name, variant ? variant : _root);
            _art.sprites.push_back(CutBox(image, name, _root, {}, _size));
            if (variant) _art.sprites.back().line = LineOf(variant);
        };
        // The plain picture comes first, under the name of the file; each variant then adds a
        // sprite or rig under its own name.
        cut(_file.stem().string(), {});
        for (pugi::xml_node variant : _root.children("variant")) cut(Required(variant, "name"), variant);
        return std::move(_art);
    }

private:
    int LineAt(ptrdiff_t offset) const {
        const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
        return 1 + int(std::count(_text.begin(), end, '\n'));
    }

    int LineOf(pugi::xml_node element) const { return LineAt(element.offset_debug()); }

    [[noreturn]] void Fail(pugi::xml_node element, const std::string& what) const {
        throw BakeError(_file, LineOf(element), what);
    }

    std::string Required(pugi::xml_node element, const char* name) const {
        // A missing attribute reads as an empty string, so missing and empty are refused alike.
        const std::string value = element.attribute(name).value();
        if (value.empty()) Fail(element, fmt::format("<{}> needs {}", element.name(), name));
        return value;
    }

    template <size_t Count>
    std::array<double, Count> Numbers(pugi::xml_node element, const char* name) const {
        std::string text = Required(element, name);
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        std::array<double, Count> numbers{};
        for (double& number : numbers) stream >> number;
        // Insists on the exact count. For two numbers, "3" fails to fill the second, and "3,4 5"
        // leaves a rest behind; a unit, as in "64px", is refused too.
        if (std::string rest; !stream || stream >> rest) {
            Fail(element, fmt::format("{} needs {} number(s), not \"{}\"", name, Count, text));
        }
        return numbers;
    }

    /// From the coordinates that the file draws in to art pixels.
    ArtPoint ToCanvas(double x, double y) const {
        // With a viewBox of 0 0 200 100 on a canvas of 100 x 50, the point (50, 20) becomes (25,
        // 10).
        return {(x - _viewBox[0]) * _size.x / _viewBox[2], (y - _viewBox[1]) * _size.y / _viewBox[3]};
    }

    ArtPoint PivotOf(pugi::xml_node element, ArtPoint fallback) const {
        // The fallback is already in art pixels and must not be converted again.
        if (!element.attribute("data-pivot")) return fallback;
        const auto [x, y] = Numbers<2>(element, "data-pivot");
        return ToCanvas(x, y);
    }

    void ReadCanvas() {
        const bool hasViewBox = _root.attribute("viewBox");
        if (hasViewBox) _viewBox = Numbers<4>(_root, "viewBox");
        // A width decides the size even when there is a viewBox, and then a height is needed as
        // well. With neither width nor viewBox, the missing width is reported.
        if (_root.attribute("width") || !hasViewBox) {
            _size = {Numbers<1>(_root, "width")[0], Numbers<1>(_root, "height")[0]};
        } else {
            _size = {_viewBox[2], _viewBox[3]};
        }
        if (!hasViewBox) _viewBox = {0, 0, _size.x, _size.y};
        // Also guards the divisions by these sides in ToCanvas and Trim.
        if (std::min({_size.x, _size.y, _viewBox[2], _viewBox[3]}) <= 0) Fail(_root, "the canvas has no area");
    }

    /// Catches what the SVG renderer would pass over in silence.
    void CheckElements() const {
        if (const pugi::xml_node text = _root.select_node("//text").node()) Fail(text, "art holds no <text>");
        std::set<std::string> ids;
        // Collects all the ids before any <use> is looked at, since a <use> may point to an
        // element further down.
        for (const pugi::xpath_node& found : _root.select_nodes("//@id")) {
            const std::string id = found.attribute().value();
            if (!ids.insert(id).second) Fail(found.parent(), fmt::format("the id \"{}\" is used twice", id));
        }
        // The name test finds both the plain href and the one with a namespace prefix.
        for (const pugi::xpath_node& found : _root.select_nodes("//use/@*[contains(name(), 'href')]")) {
            const std::string target = found.attribute().value();
            if (!target.starts_with('#') || !ids.contains(target.substr(1))) {
                Fail(found.parent(), fmt::format("<use> of \"{}\", which is not in this file", target));
            }
        }
    }

    /// The document, with the rules of `variant` (if any) after its own.
    SvgImage Load(pugi::xml_node variant) const {
        // Works on a copy, so the rules of one variant never reach the next.
        std::string text = _text;
        // The rules go in just before the last closing tag. Coming later in the document, they win
        // over rules of equal weight that stand before them.
        if (const size_t end = text.rfind("</svg"); variant && end != std::string::npos) {
            text.insert(end, fmt::format("<style><![CDATA[{}]]></style>", variant.text().get()));
        }
        try {
            return SvgImage(text, _palette, _size);
        } catch (const std::runtime_error& error) {
            Fail(variant ? variant : _root, error.what());
        }
    }

    // Start and size are in art pixels on the canvas. Pivot and ink are stored relative to the
    // box, not to the canvas.
    CutSprite CutBox(const SvgImage& image, std::string name, pugi::xml_node element, ArtPoint start,
                     ArtPoint size) const {
        // An element's own scale replaces that of the root; the two are not multiplied.
        const pugi::xml_node scaled = element.attribute("data-scale") ? element : _root;
        const double scale = scaled.attribute("data-scale") ? Numbers<1>(scaled, "data-scale")[0] : 1;
        // Rounded up, so a box 33 wide at a scale of 0.5 bakes to 17 pixels.
        const double width = std::ceil(size.x * scale), height = std::ceil(size.y * scale);
        if (std::min(width, height) < 1 || std::max(width, height) > MaxSpriteSide) {
            Fail(element, fmt::format("bakes to {}x{} pixels; a side takes 1 to {}", width, height, MaxSpriteSide));
        }

        CutSprite sprite;
        sprite.name = std::move(name);
        sprite.line = LineOf(element);
        sprite.size = size;
        const ArtPoint pivot = PivotOf(element, {start.x + size.x / 2, start.y + size.y / 2});
        sprite.pivot = {pivot.x - start.x, pivot.y - start.y};
        if (element.attribute("data-slice")) {
            // In the order left, top, right, bottom and in the sprite's own art pixels; unlike a
            // pivot, the borders are not converted from the viewBox.
            const auto [left, top, right, bottom] = sprite.slice = Numbers<4>(element, "data-slice");
            if (std::ranges::min(sprite.slice) < 0 || left + right > size.x || top + bottom > size.y) {
                Fail(element, "the borders of data-slice do not fit the sprite");
            }
        }
        try {
            // An empty id is used for the whole document; otherwise the id names the one group to
            // render.
            const std::string id = element == _root ? "" : element.attribute("id").value();
            sprite.bitmap = image.Render(id, start, size, int(width), int(height));
        } catch (const std::runtime_error& error) {
            Fail(element, error.what());
        }
        Trim(sprite);
        return sprite;
    }

    void CutSheet() {
        if (const pugi::xml_node variant = _root.child("variant")) {
            Fail(variant, "in a sheet, a <variant> goes inside its sprite's group");
        }
        const SvgImage image = Load({});
        for (pugi::xml_node group : _root.children()) {
            if (!IsDrawn(group)) continue;
            const auto [x, y, width, height] = Numbers<4>(group, "data-box");
            // Converts both corners and takes the size from them, so the box follows any scaling
            // between the viewBox and the canvas.
            const ArtPoint start = ToCanvas(x, y), end = ToCanvas(x + width, y + height);
            const ArtPoint size{end.x - start.x, end.y - start.y};
            const size_t first = _art.sprites.size();
            _art.sprites.push_back(CutBox(image, Required(group, "id"), group, start, size));
            for (pugi::xml_node variant : group.children("variant")) {
                // A variant shares the box, pivot, scale and slice of its group, and differs in
                // its styles and its name.
                _art.sprites.push_back(CutBox(Load(variant), Required(variant, "name"), group, start, size));
                _art.sprites.back().line = LineOf(variant);
            }
            // Puts the group's picture and all of its variants into the same page set. Without
            // data-page the name stays empty.
            for (size_t index = first; index < _art.sprites.size(); ++index) {
                _art.sprites[index].pageSet = group.attribute("data-page").value();
            }
        }
    }

    void CheckParents(pugi::xml_node group) const {
        std::set<pugi::xml_node> seen;
        // Climbs from limb to parent until one has no parent. If a hangs on b and b on a, the
        // second visit to a cannot be inserted and is reported, where the loop would otherwise
        // never end.
        for (pugi::xml_node limb = group; limb.attribute("data-parent");) {
            if (!seen.insert(limb).second) Fail(group, "data-parent leads round in a circle");
            const char* id = limb.attribute("data-parent").value();
            const pugi::xml_node parent = _root.find_child_by_attribute("id", id);
            // Catches an id that is not among the root's children as well as one that belongs to
            // something not drawn.
            if (!IsDrawn(parent)) Fail(limb, fmt::format("data-parent \"{}\" is no limb of this rig", id));
            limb = parent;
        }
    }

    void CutLimbs(const SvgImage& image, const std::string& name, pugi::xml_node declaration) {
        // The rig's origin, from which the pivots of its limbs are measured. A limb that gives no
        // pivot gets the origin itself, and so an offset of 0, 0.
        const ArtPoint origin = PivotOf(_root, {_size.x / 2, _size.y / 2});
        CutRig rig{name, LineOf(declaration), {}};
        for (pugi::xml_node group : _root.children()) {
            if (!IsDrawn(group)) continue;
            const std::string id = Required(group, "id");
            CheckParents(group);
            const ArtPoint pivot = PivotOf(group, origin);
            // Added before the limb's picture is cut, so a limb without any ink keeps its place in
            // the rig and can still carry others.
            rig.limbs.push_back({id,
                                 group.attribute("data-parent").value(),
                                 {pivot.x - origin.x, pivot.y - origin.y},
                                 group.attribute("data-hidden").as_bool()});

            CutSprite sprite = CutBox(image, name + "/" + id, group, {}, _size);
            if (sprite.bitmap.pixels.empty()) continue;
            // A limb is as large as its ink, not as the canvas that it shares with the others.
            sprite.pivot = {pivot.x - sprite.inkStart.x, pivot.y - sprite.inkStart.y};
            sprite.size = sprite.inkSize;
            const auto rebase = [&](ArtBox& box) {
                for (ArtPoint* corner : {&box.min, &box.max}) {
                    *corner = {corner->x - sprite.inkStart.x, corner->y - sprite.inkStart.y};
                }
            };
            // An empty solid part is shifted at both corners alike, so it still has no width and
            // still counts as none.
            rebase(sprite.solid);
            std::ranges::for_each(sprite.pieces, rebase);
            // Reset last, because the pivot and the boxes above are shifted by the old value.
            sprite.inkStart = {};
            _art.sprites.push_back(std::move(sprite));
        }
        _art.rigs.push_back(std::move(rig));
    }

    const std::filesystem::path& _file;
    const std::string& _palette;
    // The text exactly as it was parsed: line numbers are found by counting its line breaks up to
    // the parser's offsets.
    std::string _text;
    pugi::xml_document _document;
    pugi::xml_node _root;
    ArtPoint _size;
    std::array<double, 4> _viewBox{};
    CutArt _art;
};

}  // namespace

CutArt CutArtFile(const std::filesystem::path& file, const std::string& palette) {
    return Cutter(file, palette).Cut();
}
