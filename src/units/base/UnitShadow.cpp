/*
 * Draws a unit's shadow on the ground below it, taking size and opacity from the gap between feet
 * and ground.
 */
#include "units/base/UnitShadow.h"

#include "engine/render/sprites/SpriteDrawing.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace {
const RegisterComponent<UnitShadow> UnitShadowType("UnitShadow");
}

void UnitShadow::Draw(const DrawView& view) {
    if (!_sprite) return;

    const Node& node = GetNode();
    const float feetY = node.Position().y - _feet * node.Scale().y;
    const float groundY = GroundY.value_or(feetY);
    // With a half-size height of 2, feet 2 above the road give 1 / (1 + 1) = 0.5, and feet 6 above
    // give 0.25.
    const float shrink = 1 / (1 + std::abs(feetY - groundY) / _halfSizeHeight);
    const Rect bounds = _sprite->Bounds();
    // Dividing by the sprite's own width makes the shadow _width wide before scale and shrinking;
    // one factor for both axes keeps its proportions.
    const float scale = _width * node.Scale().x * shrink / bounds.Size().x;

    Paint paint;
    paint.tint.a = view.alpha * shrink * (1 - _body->Fade);
    DrawSprite(view.renderer, *_sprite, view.toScreen * Affine::Of({node.Position().x, groundY}, 0, Vec2(scale)),
               bounds, paint);
}

void UnitShadow::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("Sprite", _sprite);
    fields("Body", _body);
    fields("Width", _width);
    fields("Feet", _feet);
    fields("HalfSizeHeight", _halfSizeHeight);
}
