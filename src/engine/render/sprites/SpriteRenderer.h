#pragma once

#include "engine/animation/Paintable.h"
#include "engine/render/Drawable.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteDrawing.h"

/// Shows a sprite with its pivot on the node.
class SpriteRenderer final : public Drawable, public Paintable {
public:
    const Sprite* Image = nullptr;
    Color Tint;
    float HitBlend = 0;   // 0 to 1, towards white
    float Fade = 0;       // 0 to 1, towards invisible
    float Greyscale = 0;  // 0 to 1
    float Additive = 0;   // 0 to 1
    bool FlipX = false;   // about the pivot
    bool FlipY = false;

    Vec2 Size;  // world units; an axis left at 0 has the sprite's own size
    DrawMode Mode = DrawMode::Sliced;
    float FillAmount = 1;
    FillDirection Fill = FillDirection::Right;

    /// The sprite's box in the node's own space, before any flip; empty without a sprite.
    Rect LocalBounds() const;
    /// The sprite's box in the world.
    Rect Bounds() const;

    void Draw(const DrawView& view) override;
    void Fields(FieldList& fields) override;

private:
    Color PaintColor() const override { return Tint; }
    void SetPaintColor(Color color) override { Tint = color; }
    const Sprite* PaintSprite() const override { return Image; }
    void SetPaintSprite(const Sprite* sprite) override { Image = sprite; }

    Affine ToWorld() const;
};
