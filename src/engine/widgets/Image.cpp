/*
 * Works out how a sprite covers its node's rectangle and hands the result to DrawSprite, or draws
 * a plain quad when there is no sprite. Auto is settled first, from the sprite's borders; after
 * that a mode alters the shape, the rectangle or both, and Stretched leaves them as they are.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Renderer.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<Image> ImageType("Image");

}  // namespace

void Image::SetNativeSize() {
    if (_sprite) GetNode().SetSize(_sprite->size * PixelSize);
}

void Image::Draw(const DrawView& view) {
    Rect rect = GetNode().LocalRect();
    const Paint paint{.tint = Tint.WithAlpha(Tint.a * view.alpha), .greyscale = Greyscale, .additive = Additive};
    // The negated comparison also turns away a fill that is not a number.
    if (paint.tint.a <= 0 || !(FillAmount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const Affine toScreen = view.toScreen * GetNode().World();
    if (!_sprite) return view.renderer.DrawQuad(nullptr, toScreen, FilledPart(rect, Fill, FillAmount), {}, paint);

    const ImageMode mode = Mode != ImageMode::Auto ? Mode
                           : _sprite->HasBorder()  ? ImageMode::Sliced
                                                   : ImageMode::Fitted;
    SpriteShape shape{DrawMode::Stretched, PixelSize, FillAmount, Fill};
    const Vec2 ratio = rect.Size() / _sprite->size;
    if (mode == ImageMode::Tiled) {
        shape.mode = DrawMode::Tiled;
    } else if (mode == ImageMode::Sliced) {
        shape.mode = DrawMode::Sliced;
        // The fill moves from the shape to the rectangle: the exchange leaves 1 behind, so the
        // sprite is not cut a second time. A width of 200 filled to 0.25 is drawn as a whole
        // sprite 50 wide.
        if (IsLinear(Fill)) rect = FilledPart(rect, Fill, std::exchange(shape.fill, 1.0f));
    } else if (mode == ImageMode::Fitted) {
        rect = Rect::Around(rect.Center(), _sprite->size * std::min(ratio.x, ratio.y));
    } else if (mode == ImageMode::Cover) {
        // Pushed before the rectangle grows, so that it cuts at the node's edges. A 100 by 50
        // sprite in 200 by 200 has ratios 2 and 4: Cover draws 400 by 200, Fitted 200 by 100.
        view.renderer.PushClip(toScreen.Bounds(rect));
        rect = Rect::Around(rect.Center(), _sprite->size * std::max(ratio.x, ratio.y));
    }
    DrawSprite(view.renderer, *_sprite, toScreen, rect, paint, shape);
    if (mode == ImageMode::Cover) view.renderer.PopClip();
}

void Image::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("Sprite", _sprite);
    fields("Tint", Tint);
    fields("Greyscale", Greyscale);
    fields("Additive", Additive);
    fields("Mode", Mode);
    fields("PixelSize", PixelSize);
    fields("FillAmount", FillAmount);
    fields("Fill", Fill);
    fields("Blocks", Blocks);
}

void Image::OnCreate() {
    const Node& node = GetNode();
    // Only where the anchors meet does a zero delta mean that no size was given. Between spread
    // anchors it means filling the span, which must stay.
    if (node.SizeDelta() == Vec2() && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}
