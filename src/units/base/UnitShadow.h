#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/sprites/Sprite.h"

class SpriteRenderer;

/// The blot that a unit casts on its line's road. It stays there while the unit climbs or flies, shrinking with the
/// height, and fades with the unit. All of that is worked out when it is drawn, so it costs the battle nothing.
class UnitShadow final : public Drawable {
public:
    void Draw(const DrawView& view) override;
    void Fields(FieldList& fields) override;

    std::optional<float> GroundY;  // the height of the road; without it the shadow lies at the feet

private:
    const Sprite* _sprite = nullptr;
    Handle<SpriteRenderer> _body;  // whose fading it shares
    float _width = 1;              // world units
    float _feet = 0;               // how far they are below the node
    float _halfSizeHeight = 1;     // the height above the road at which it has shrunk to half
};
