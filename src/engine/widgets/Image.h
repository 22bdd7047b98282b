#pragma once

#include "engine/animation/Paintable.h"
#include "engine/base/Enum.h"
#include "engine/render/Drawable.h"
#include "engine/render/sprites/SpriteDrawing.h"

/// How a sprite covers an image's rectangle. `Fitted` and `Cover` keep its shape, inside the rectangle or cut off by
/// it. `Auto` is `Sliced` for a sprite with borders and `Fitted` for any other.
enum class ImageMode { Auto, Stretched, Sliced, Tiled, Fitted, Cover };
BOOST_DESCRIBE_ENUM(ImageMode, Auto, Stretched, Sliced, Tiled, Fitted, Cover)

/// A sprite in its node's rectangle, or without one a plain colour. A node that was given no size takes the sprite's.
class Image : public Drawable, public Paintable {
public:
    Color Tint;
    float Greyscale = 0;  // 0 to 1
    float Additive = 0;   // 0 covers what is behind, 1 adds light to it
    ImageMode Mode = ImageMode::Auto;
    float PixelSize = 1;  // scales borders and tiles
    /// The fraction that shows. A sliced sprite that fills in a line is shortened, keeping its ends; any other is cut.
    float FillAmount = 1;
    FillDirection Fill = FillDirection::Right;
    /// Stops the pointer, as a popup's panel or dimmer must.
    bool Blocks = false;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    void SetAlpha(float alpha) { Tint.a = alpha; }
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    void Draw(const DrawView& view) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;

private:
    Color PaintColor() const override { return Tint; }
    void SetPaintColor(Color color) override { Tint = color; }
    const Sprite* PaintSprite() const override { return _sprite; }
    void SetPaintSprite(const Sprite* sprite) override { _sprite = sprite; }

    const Sprite* _sprite = nullptr;
};
