/*
 * Repeats one sprite side by side across the visible width and fills the space above and below the
 * row with plain colours. OnFrame adds up the drift, and Draw combines it with a shift that
 * follows the camera, then works in the layer's own coordinates to find the copies that the clip
 * can show.
 */
#include "engine/render/effects/ParallaxLayer.h"

#include "engine/render/Renderer.h"
#include "engine/render/sprites/SpriteDrawing.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace {

const RegisterComponent<ParallaxLayer> ParallaxLayerType("ParallaxLayer");

constexpr int MaxCopies = 256;  // bounds the work for a layer that has been scaled to almost nothing

}  // namespace

void ParallaxLayer::OnFrame() {
    _drifted += _drift * Time::Delta();
}

void ParallaxLayer::Draw(const DrawView& view) {
    if (!Image) return;
    Renderer& renderer = view.renderer;
    Affine toWorld = GetNode().World();
    const float cameraX = view.toScreen.Inverse().Point(renderer.ViewSize() * 0.5f).x;
    // At a parallax of 1 the layer stays put in the world and at 0 it follows the camera: at 0.25,
    // with the camera at x = 100, it moves by 75.
    toWorld.origin.x += cameraX * (1 - _parallax) + _drifted;
    const Affine toScreen = view.toScreen * toWorld;
    const Rect visible = toScreen.Inverse().Bounds(renderer.Clip());
    const Rect box = Image->Bounds();
    const Color tint = Tint.WithAlpha(Tint.a * view.alpha);

    // The maximum keeps the rectangle from turning over when the sprite's top is above the visible
    // part; its height is then 0.
    renderer.FillRect(toScreen, {{visible.min.x, box.max.y}, glm::max(visible.max, {visible.max.x, box.max.y})},
                      _above * tint);
    renderer.FillRect(toScreen, {glm::min(visible.min, {visible.min.x, box.min.y}), {visible.max.x, box.min.y}},
                      _below * tint);

    const float period = box.Size().x + _gap;
    // A negative gap as wide as the sprite would leave no step between copies, and the division
    // below needs one.
    if (period <= 0) return;
    // The first copy whose right edge reaches the visible part: for a box from 0 to 100, no gap
    // and a left edge at 250, 1.5 rounds up to 2, the copy from 200 to 300.
    const float first = std::ceil((visible.min.x - box.max.x) / period);
    for (int copy = 0; copy < MaxCopies; ++copy) {
        const Vec2 shift((first + float(copy)) * period, 0);
        if (box.min.x + shift.x > visible.max.x) break;
        DrawSprite(renderer, *Image, toScreen, {box.min + shift, box.max + shift}, {.tint = tint});
    }
}

void ParallaxLayer::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("Sprite", Image);
    fields("Tint", Tint);
    fields("Parallax", _parallax);
    fields("Drift", _drift);
    fields("Gap", _gap);
    fields("Above", _above);
    fields("Below", _below);
}
