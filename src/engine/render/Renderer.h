#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/render/Paint.h"
#include "engine/render/Screenshot.h"

class GlBatch;
class Texture;
struct BatchVertex;

/// A corner of a polygon: screen pixels, and texture coordinates from 0 to 1 with (0, 0) at the top left.
struct Vertex {
    Vec2 position;
    Vec2 uv;
};

/// Draws textured polygons in the order given, with up to eight textures and any mix of paints to a draw call.
/// Positions are screen pixels, from the bottom left of the view. Nothing touches OpenGL before the first
/// `BeginFrame`, which needs a current context. For sprites see SpriteDrawing.h.
class Renderer : public Service<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// `view` is the part of the window to draw in, in its pixels; the rest becomes black bars.
    void BeginFrame(const Rect& view, Color background);
    void EndFrame();
    /// The view as drawn so far. Call it before the buffers are swapped.
    Screenshot Capture();

    Vec2 ViewSize() const { return _view.Size(); }
    /// Of the frame being drawn, or after `EndFrame` of the last one.
    int DrawCalls() const;
    /// At the end of the next frame, lets go of the GPU's copies of the textures that it did not draw: a scene that was
    /// left should take its pages along before the next one's are made. Those drawn later are copied again.
    /// With `seconds`, the copies go at the end of the first frame that ends that much later, if no frame from the next
    /// on drew them: for a screen that shows some of its pages only a moment after its first frame.
    void DropUndrawnTextures(double seconds = 0) { _drops.push_back(seconds); }
    /// Withdraws the drops asked for since the last frame ended, for a caller that will ask again once the frame draws
    /// what is to stay.
    void KeepUndrawnTextures() { _drops.clear(); }
    /// How many textures have a copy on the GPU.
    int TexturesOnGpu() const;

    /// Until the matching `PopClip`, draws only inside `rect` and the clips already pushed.
    void PushClip(const Rect& rect);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }

    /// A convex polygon. With no texture it is filled with the tint.
    void DrawPolygon(const Texture* texture, std::span<const Vertex> corners, const Paint& paint);
    /// `uv.min` goes to `rect.min` and `uv.max` to `rect.max`. `solid` is a part of `rect` that the texture covers
    /// fully; where an opaque paint puts it, nothing drawn before is drawn at all. A plain quad is solid throughout.
    void DrawQuad(const Texture* texture, const Affine& toScreen, const Rect& rect, const Rect& uv, const Paint& paint,
                  const Rect& solid = {});
    void FillRect(const Affine& toScreen, const Rect& rect, Color color);
    /// A shape from a single-channel distance field. `texels` is its block, y counted from the top as in
    /// `Texture::Write`; it is drawn upright in `rect`.
    void DrawField(const Texture& field, const Affine& toScreen, const Rect& rect, const Rect& texels,
                   const FieldPaint& paint);

private:
    void Submit(const Texture* texture, std::span<const Vertex> corners, const BatchVertex& style,
                const Rect& solid = {});

    std::unique_ptr<GlBatch> _batch;
    std::vector<double> _drops;  // asked for since the last frame ended, by the seconds that each waits
    Rect _view;
    std::vector<Rect> _clips{Rect()};
    std::vector<Vertex> _clipped;
};

/// Cuts a convex polygon down to the side of the line through `point` that `normal` points to.
void ClipPolygon(std::vector<Vertex>& corners, Vec2 point, Vec2 normal);
