#include "engine/render/sprites/SpriteDrawing.h"

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/sprites/Sprite.h"

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

/// Where `part` of `from` ends up when `from` is stretched over `to`.
Rect Remap(const Rect& part, const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}

/// Pieces meet in T-junctions: a narrow piece's corner lies inside a wider one's side. Upright, every side runs along
/// an axis, where equal coordinates give the very same edge on any rasteriser; turned, the corner lands a rounding off
/// that side, and pixels show through the sliver between them. So a turned sprite is drawn whole.
bool IsDrawnInPieces(const Sprite& sprite, const Affine& toScreen) {
    return !sprite.pieces.empty() && toScreen.IsUpright();
}

/// Draws pieces of one sprite into one rectangle, leaving out what is not filled.
struct PatchPainter {
    Renderer& renderer;
    const Sprite& sprite;
    const Affine& toScreen;
    const Rect& rect;
    const Paint& paint;
    const SpriteShape& shape;

    /// A sweep of more than half a turn is not convex, so each half is cut out by itself.
    void DrawSwept(const Rect& area, const Rect& uv) const {
        const float turn = shape.fillDirection == FillDirection::Clockwise ? -1 : 1;
        const float sweep = shape.fill * 360;
        for (float start = 0; start < sweep; start += 180) {
            std::vector<Vertex> corners = {{area.min, uv.min},
                                           {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
                                           {area.max, uv.max},
                                           {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
            ClipPolygon(corners, rect.Center(), DirectionOf(90 + turn * (start + 90)));
            ClipPolygon(corners, rect.Center(), DirectionOf(90 + turn * (std::min(sweep, start + 180) - 90)));
            for (Vertex& corner : corners) corner.position = toScreen.Point(corner.position);
            renderer.DrawPolygon(sprite.texture, corners, paint);
        }
    }

    /// Stretches `source`, a part of the sprite's box, over `target`.
    void Draw(const Rect& source, const Rect& target) const {
        if (!IsDrawnInPieces(sprite, toScreen)) return DrawPiece(source, target, sprite.ink);
        for (const Rect& piece : sprite.pieces) DrawPiece(source, target, piece);
    }

    /// Draws what `piece`, a part of the ink, holds of `source`.
    void DrawPiece(const Rect& source, const Rect& target, const Rect& piece) const {
        const Rect ink = Intersection(source, piece);
        if (!HasArea(ink)) return;
        const Rect area = Intersection(Remap(ink, source, target), FilledPart(rect, shape.fillDirection, shape.fill));
        if (!HasArea(area)) return;
        const Rect uv = Remap(Remap(area, target, source), sprite.ink, sprite.uv);
        if (!IsLinear(shape.fillDirection) && shape.fill < 1) return DrawSwept(area, uv);
        const Rect solid = Intersection(Remap(Intersection(ink, sprite.solid), source, target), area);
        renderer.DrawQuad(sprite.texture, toScreen, area, uv, paint, HasArea(solid) ? solid : Rect());
    }

    void DrawSliced() const {
        const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
        // Borders that do not fit shrink together. A sprite that is all border still has a sliver to stretch.
        const Vec2 scale = glm::min(Vec2(shape.pixelSize), rect.Size() / glm::max(low + high, 1e-3f));
        const std::array<Vec2, 4> from = {Vec2(), low, glm::max(sprite.size - high, low + 0.01f), sprite.size};
        const std::array<Vec2, 4> to = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
        const std::array<std::vector<Part>, 2> parts = {PartsAlong(from, to, 0), PartsAlong(from, to, 1)};
        for (const auto& [bottom, top] : parts[1]) {
            for (const auto& [left, right] : parts[0]) {
                Draw({{from[left].x, from[bottom].y}, {from[right].x, from[top].y}},
                     {{to[left].x, to[bottom].y}, {to[right].x, to[top].y}});
            }
        }
    }

    /// The cuts between which one part of a nine-slice lies, along one axis.
    using Part = std::pair<size_t, size_t>;

    /// The parts of a nine-slice along one axis, leaving out a middle that shrinks to nothing. Where the middle
    /// stretches as much as the borders the three are one, which draws the same with fewer corners.
    static std::vector<Part> PartsAlong(const std::array<Vec2, 4>& from, const std::array<Vec2, 4>& to, int axis) {
        const auto stretch = [&](size_t cut) {
            return (to[cut + 1][axis] - to[cut][axis]) / (from[cut + 1][axis] - from[cut][axis]);
        };
        const float first = stretch(0);
        const auto isLike = [&](float other) { return std::abs(other - first) <= 1e-4f * std::abs(first); };
        if (isLike(stretch(1)) && isLike(stretch(2))) return {{0, 3}};
        if (!(to[2][axis] > to[1][axis])) return {{0, 1}, {2, 3}};
        return {{0, 1}, {1, 2}, {2, 3}};
    }

    void DrawTiled() const {
        const Vec2 tile = sprite.size * shape.pixelSize;
        if (tile.x <= 0 || tile.y <= 0) return;
        const Vec2 count = rect.Size() / tile;
        for (int y = 0; y < CeilToInt(count.y); ++y) {
            for (int x = 0; x < CeilToInt(count.x); ++x) {
                Draw({Vec2(), sprite.size}, {rect.min + tile * Vec2(x, y), rect.min + tile * Vec2(x + 1, y + 1)});
            }
        }
    }
};

}  // namespace

bool IsLinear(FillDirection direction) {
    return direction != FillDirection::Clockwise && direction != FillDirection::CounterClockwise;
}

Rect FilledPart(const Rect& rect, FillDirection direction, float amount) {
    const Vec2 empty = rect.Size() * (1 - Clamp01(amount));
    switch (direction) {
        case FillDirection::Right: return {rect.min, rect.max - Vec2(empty.x, 0)};
        case FillDirection::Left: return {rect.min + Vec2(empty.x, 0), rect.max};
        case FillDirection::Up: return {rect.min, rect.max - Vec2(0, empty.y)};
        case FillDirection::Down: return {rect.min + Vec2(0, empty.y), rect.max};
        default: return rect;
    }
}

void DrawSprite(Renderer& renderer, const Sprite& sprite, const Affine& toScreen, const Rect& rect,
                const Paint& paint) {
    if (!sprite.texture) return;
    const Rect box{Vec2(), sprite.size};
    const auto draw = [&](const Rect& piece) {
        const Rect solid = Intersection(piece, sprite.solid);
        renderer.DrawQuad(sprite.texture, toScreen, Remap(piece, box, rect), Remap(piece, sprite.ink, sprite.uv), paint,
                          HasArea(solid) ? Remap(solid, box, rect) : Rect());
    };
    if (!IsDrawnInPieces(sprite, toScreen)) return draw(sprite.ink);
    for (const Rect& piece : sprite.pieces) draw(piece);
}

void DrawSprite(Renderer& renderer, const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                const SpriteShape& shape) {
    if (!sprite.texture || shape.fill <= 0 || !HasArea(rect)) return;
    const PatchPainter painter{renderer, sprite, toScreen, rect, paint, shape};
    if (shape.mode == DrawMode::Tiled) {
        painter.DrawTiled();
    } else if (shape.mode == DrawMode::Sliced && sprite.HasBorder()) {
        painter.DrawSliced();
    } else {
        painter.Draw({Vec2(), sprite.size}, rect);
    }
}
