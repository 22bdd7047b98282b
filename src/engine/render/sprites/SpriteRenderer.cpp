/*
 * Draws a node's sprite by turning its fields into a box, a transform and a paint for DrawSprite.
 * LocalBounds gives the box before flips and ToWorld the node's transform with the flips in it;
 * Draw and Bounds both combine the two. Without an image the box is empty and nothing is drawn.
 */
#include "engine/render/sprites/SpriteRenderer.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace {
const RegisterComponent<SpriteRenderer> SpriteRendererType("SpriteRenderer");
}

Rect SpriteRenderer::LocalBounds() const {
    if (!Image) return {};
    const Vec2 own = Image->size / PixelsPerUnit;
    const Vec2 size(Size.x > 0 ? Size.x : own.x, Size.y > 0 ? Size.y : own.y);
    // The pivot becomes a fraction of the image, so it holds for an overridden size too: pivot
    // (50, 0) of a 100 by 50 image at Size (4, 2) gives (-2, 0) to (2, 2).
    const Vec2 min = -Image->pivot / Image->size * size;
    return {min, min + size};
}

Rect SpriteRenderer::Bounds() const {
    return ToWorld().Bounds(LocalBounds());
}

Affine SpriteRenderer::ToWorld() const {
    Affine toWorld = GetNode().World();
    // Only the axis is negated and the origin stays, so the mirror line runs through the pivot.
    if (FlipX) toWorld.x = -toWorld.x;
    if (FlipY) toWorld.y = -toWorld.y;
    return toWorld;
}

void SpriteRenderer::Draw(const DrawView& view) {
    if (!Image) return;
    const Paint paint{Tint.WithAlpha(Tint.a * (1 - Clamp01(Fade)) * view.alpha), HitBlend, Greyscale, Additive};
    const Affine toScreen = view.toScreen * ToWorld();
    // Mode has no effect on this path, which stretches the whole box.
    if (Size == Vec2() && FillAmount >= 1) return DrawSprite(view.renderer, *Image, toScreen, Image->Bounds(), paint);
    DrawSprite(view.renderer, *Image, toScreen, LocalBounds(), paint, {Mode, 1 / PixelsPerUnit, FillAmount, Fill});
}

void SpriteRenderer::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("Sprite", Image);
    fields("Tint", Tint);
    fields("HitBlend", HitBlend);
    fields("Fade", Fade);
    fields("Greyscale", Greyscale);
    fields("Additive", Additive);
    fields("FlipX", FlipX);
    fields("FlipY", FlipY);
    fields("Size", Size);
    fields("Mode", Mode);
    fields("FillAmount", FillAmount);
    fields("Fill", Fill);
}
