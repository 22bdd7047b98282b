#include "engine/render/gl/Occlusion.h"

#include <algorithm>
#include <ranges>

#include "engine/render/gl/GlBatch.h"

namespace {

constexpr size_t MaxCovers = 16;        // the largest so far; a frame has few large ones
constexpr float LeastCoverArea = 4096;  // square pixels; a smaller cover hides too little to be worth a search
constexpr float LeastCutArea = 2048;    // square pixels; a cut that saves less costs more than it saves
constexpr size_t MaxPieces = 8;         // of one polygon
constexpr float Overlap = 1;            // pixels of a cut polygon kept under the cover, so that no seam opens

float Area(const Rect& rect) {
    const Vec2 size = rect.Size();
    return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// Adds to `pieces` what shows of `shown` around `hole`, which lies inside it: a band below, one above, and the two
/// sides between them. Pieces meet edge to edge, so that no pixel is drawn twice.
void CutAround(const Rect& shown, const Rect& hole, std::vector<Rect>& pieces) {
    const auto add = [&](Vec2 min, Vec2 max) {
        if (min.x < max.x && min.y < max.y) pieces.push_back({min, max});
    };
    add(shown.min, {shown.max.x, hole.min.y});
    add({shown.min.x, hole.max.y}, shown.max);
    add({shown.min.x, hole.min.y}, {hole.min.x, hole.max.y});
    add({hole.max.x, hole.min.y}, {shown.max.x, hole.max.y});
}

/// The parts of `bounds` that the covers leave in view, or `bounds` itself while cutting is not worth it.
std::vector<Rect> PiecesShown(const Rect& bounds, std::span<const Rect> covers) {
    std::vector<Rect> pieces{bounds}, next;
    for (const Rect& cover : covers) {
        const Rect hole{cover.min + Overlap, cover.max - Overlap};
        next.clear();
        for (const Rect& piece : pieces) {
            if (Contains(cover, piece)) continue;
            const Rect overlap = Intersection(piece, hole);
            if (Area(overlap) < LeastCutArea || pieces.size() + next.size() + 3 > MaxPieces) {
                next.push_back(piece);
            } else {
                CutAround(piece, overlap, next);
            }
        }
        std::swap(pieces, next);
    }
    return pieces;
}

/// Appends the corners of each piece, with the texture where the polygon had it.
void AddPieces(const FramePolygon& polygon, std::span<const Rect> pieces, std::vector<BatchVertex>& vertices) {
    const Vertex a = vertices[polygon.first].corner;
    const UvSlope slope = UvSlopeOf(a, vertices[polygon.first + 1].corner, vertices[polygon.first + 2].corner).value();
    BatchVertex corner = vertices[polygon.first + 2];  // the last corner of a triangle holds its flat values
    for (const Rect& piece : pieces) {
        for (const Vec2& at : {piece.min, Vec2(piece.max.x, piece.min.y), piece.max, Vec2(piece.min.x, piece.max.y)}) {
            const Vec2 by = at - a.position;
            corner.corner = {at, a.uv + slope.alongX * by.x + slope.alongY * by.y};
            vertices.push_back(corner);
        }
    }
}

void AddCover(std::vector<Rect>& covers, const Rect& cover) {
    const float area = Area(cover);
    if (area < LeastCoverArea) return;
    if (covers.size() < MaxCovers) {
        covers.push_back(cover);
    } else if (const auto smallest = std::ranges::min_element(covers, {}, Area); Area(*smallest) < area) {
        *smallest = cover;
    }
}

}  // namespace

void HideCovered(std::span<FramePolygon> polygons, std::vector<BatchVertex>& vertices) {
    std::vector<Rect> covers;
    for (FramePolygon& polygon : std::views::reverse(polygons)) {
        polygon.isHidden =
            std::ranges::any_of(covers, [&](const Rect& cover) { return Contains(cover, polygon.bounds); });
        if (polygon.isHidden) continue;
        if (polygon.isUpright && Area(polygon.bounds) >= LeastCutArea) {
            const std::vector<Rect> pieces = PiecesShown(polygon.bounds, covers);
            if (pieces.empty()) {
                polygon.isHidden = true;
                continue;
            }
            if (pieces.size() != 1 || pieces.front() != polygon.bounds) {
                const auto first = uint32_t(vertices.size());
                AddPieces(polygon, pieces, vertices);
                polygon = {first, uint32_t(vertices.size()) - first, polygon.bounds, polygon.cover, true, false, true};
            }
        }
        AddCover(covers, polygon.cover);
    }
}
