/*
 * Turns quads, polygons and distance fields into styled convex polygons, clips them on the CPU and
 * hands them to a batch. The draws meet in Submit, which drops what falls outside the current
 * clip. BeginFrame creates the batch, so it must come before drawing, Capture and EndFrame, which
 * use the batch unchecked; the two counters may be asked earlier and return 0. The clips form a
 * stack whose first entry is the whole view.
 */
#include "engine/render/Renderer.h"

#include <array>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlBatch.h"

namespace {

// Colour times alpha, rounded to a byte by adding 0.5: red 1 at alpha 0.5 gives 127.5 + 0.5 = 128.
// The channels are clamped only after the product, so a red of 2 at alpha 0.5 still comes out
// full.
std::array<uint8_t, 4> Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [](float value) { return uint8_t(ToInt(Clamp01(value) * 255 + 0.5f)); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

// The corners go round the rectangle, so that neighbours in the list share an edge, as ClipPolygon
// needs.
std::array<Vertex, 4> Corners(const Affine& toScreen, const Rect& rect, const Rect& uv) {
    return {{{toScreen.Point(rect.min), uv.min},
             {toScreen.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}},
             {toScreen.Point(rect.max), uv.max},
             {toScreen.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}}}};
}

BatchVertex StyleOf(const Paint& paint) {
    BatchVertex style;
    style.color = Premultiplied(paint.tint);
    style.effects = {Clamp01(paint.hitBlend), Clamp01(paint.greyscale), Clamp01(paint.additive), 0};
    return style;
}

}  // namespace

void ClipPolygon(std::vector<Vertex>& corners, Vec2 point, Vec2 normal) {
    // The result is appended behind the original corners, which are erased at the end. The count
    // is taken first because the vector grows during the loop. A polygon wholly on the wrong side
    // leaves the vector empty.
    const size_t count = corners.size();
    for (size_t index = 0; index < count; ++index) {
        // These are copies because push_back may move the storage that references would point
        // into.
        const Vertex from = corners[index], to = corners[(index + 1) % count];
        const float fromSide = glm::dot(from.position - point, normal), toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0) corners.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0)) {
            // The share of the edge before the crossing: sides of 3 and -1 give 3 / 4, so the new
            // corner lies three quarters of the way along. The sides differ in sign here, so the
            // divisor is not zero.
            const float t = fromSide / (fromSide - toSide);
            corners.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    corners.erase(corners.begin(), corners.begin() + ptrdiff_t(count));
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::BeginFrame(const Rect& view, Color background) {
    if (!_batch) _batch = std::make_unique<GlBatch>();
    _view = view;
    // Clips count from the view's corner, not the window's. Starting afresh also discards a clip
    // that was left pushed in the last frame.
    _clips = {{Vec2(), view.Size()}};
    _batch->BeginFrame(view, background);
}

void Renderer::EndFrame() {
    // The list is emptied as it is read, so a request reaches the batch once, before the batch
    // ends the frame.
    for (const double seconds : std::exchange(_drops, {})) _batch->DropUndrawnTextures(seconds);
    _batch->EndFrame();
}

Screenshot Renderer::Capture() {
    return _batch->Read(_view);
}

int Renderer::TexturesOnGpu() const {
    return _batch ? _batch->TexturesOnGpu() : 0;
}

int Renderer::DrawCalls() const {
    return _batch ? _batch->DrawCalls() : 0;
}

void Renderer::PushClip(const Rect& rect) {
    // Stores the intersection with the clip below it, so testing against the top entry covers the
    // whole stack.
    _clips.push_back({glm::max(rect.min, Clip().min), glm::min(rect.max, Clip().max)});
}

void Renderer::PopClip() {
    // The view's own clip stays even after one pop too many, as Clip needs an entry to return.
    if (_clips.size() > 1) _clips.pop_back();
}

void Renderer::DrawPolygon(const Texture* texture, std::span<const Vertex> corners, const Paint& paint) {
    if (paint.tint.a > 0) Submit(texture, corners, StyleOf(paint));
}

void Renderer::DrawQuad(const Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv,
                        const Paint& paint, const Rect& solid) {
    if (paint.tint.a <= 0) return;
    const BatchVertex style = StyleOf(paint);
    // Only a quad that hides what is behind it may report a solid part: full alpha after rounding,
    // nothing additive, and upright, since the bounds of a turned quad reach beyond the quad
    // itself.
    const bool isOpaque = style.color[3] == 255 && style.effects.z == 0 && toScreen.IsUpright();
    Submit(texture, Corners(toScreen, rect, uv), style, isOpaque ? toScreen.Bounds(texture ? solid : rect) : Rect());
}

void Renderer::FillRect(const Affine& toScreen, const Rect& rect, Color color) {
    DrawQuad(nullptr, toScreen, rect, {}, {.tint = color});
}

void Renderer::DrawField(const Texture& field, const Affine& toScreen, const Rect& rect, const Rect& texels,
                         const FieldPaint& paint) {
    const Vec2 stretch = rect.Size() / texels.Size();
    // The root of the area's growth: twice as wide and twice as high is 4 times the area, so 2
    // pixels per texel.
    const float pixelsPerTexel = std::sqrt(std::abs(toScreen.Determinant() * stretch.x * stretch.y));
    // Written as a negation so that NaN, as from an empty block in an empty rectangle, is turned
    // away along with 0.
    if (!(pixelsPerTexel > 0)) return;

    // The shader ramps each edge over one screen pixel, or over the blur.
    const float perTexel = 0.5f / paint.spread;
    const float ramp = std::min((1 / pixelsPerTexel + 2 * paint.blur) * perTexel, 1.0f);
    // Centres the ramp on the edge, which growing moves outwards to lower field values. With a
    // spread of 8, 2 pixels per texel, no blur and no weight, a texel is worth 0.0625 and the ramp
    // is 0.03125 long, so it starts at 0.484375 and ends as far above 0.5.
    const auto rampStart = [&](float grown) { return std::max(0.5f - grown * perTexel - ramp / 2, 0.0f); };
    BatchVertex style;
    style.color = Premultiplied(paint.fill);
    if (paint.outlineWidth > 0) style.outline = Premultiplied(paint.outline);
    style.effects = {rampStart(paint.weight), rampStart(paint.weight + paint.outlineWidth), 0, 1 / ramp};

    const Vec2 size(field.Width(), field.Height());
    // The y ends are swapped because the block counts from the top and the rectangle from the
    // bottom.
    const Rect uv{Vec2(texels.min.x, texels.max.y) / size, Vec2(texels.max.x, texels.min.y) / size};
    Submit(&field, Corners(toScreen, rect, uv), style);
}

// Clipping is done here rather than with the scissor test, which would cost a draw call for every list.
void Renderer::Submit(const Texture* texture, std::span<const Vertex> corners, const BatchVertex& style,
                      const Rect& solid) {
    if (corners.size() < 3) return;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    const Rect& clip = Clip();
    if (!clip.Overlaps(bounds)) return;
    const Vec2 extent = glm::min(bounds.max, clip.max) - glm::max(bounds.min, clip.min);
    // Also drops a polygon without area and one that merely touches the clip.
    if (!(extent.x * extent.y > 0)) return;
    const Rect cover{glm::max(solid.min, clip.min), glm::min(solid.max, clip.max)};
    // Nothing is cut while only the view's clip is in force, nor when the bounds lie wholly inside
    // a narrower one.
    if (_clips.size() == 1 || (clip.Contains(bounds.min) && clip.Contains(bounds.max))) {
        return _batch->Add(texture, corners, style, cover);
    }

    // The scratch vector is a member so that its storage is reused between draws. The four cuts
    // have normals that point into the clip, for its left, bottom, right and top sides.
    _clipped.assign(corners.begin(), corners.end());
    ClipPolygon(_clipped, clip.min, {1, 0});
    ClipPolygon(_clipped, clip.min, {0, 1});
    ClipPolygon(_clipped, clip.max, {-1, 0});
    ClipPolygon(_clipped, clip.max, {0, -1});
    if (_clipped.size() >= 3) _batch->Add(texture, _clipped, style, cover);
}
