#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/sprites/Sprite.h"

/// One band of a backdrop: a sprite repeated for ever along x, which may lag behind the world as the camera moves.
class ParallaxLayer final : public Drawable {
public:
    const Sprite* Image = nullptr;
    Color Tint;

    void Draw(const DrawView& view) override;
    void Fields(FieldList& fields) override;

protected:
    void OnFrame() override;

private:
    float _parallax = 1;  // 1 moves with the world, 0 stays with the camera
    float _drift = 0;     // units a second
    float _gap = 0;       // units between two copies
    Color _above{.a = 0};
    Color _below{.a = 0};

    float _drifted = 0;
};
