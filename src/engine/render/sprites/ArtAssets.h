#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/sprites/SpriteBank.h"

/// The catalogue's kind "atlas"; its source is the atlas's name.
class AtlasAsset final : public Asset {
public:
    explicit AtlasAsset(const Atlas& atlas) : _atlas(atlas) {}

    /// Null when the atlas has no such sprite.
    const Sprite* Find(std::string_view name) const { return _atlas.Find(name); }

private:
    const Atlas& _atlas;
};

/// The catalogue's kind "sprite"; its source is the sprite's path. A whole texture is a sprite too.
class SpriteAsset final : public Asset {
public:
    explicit SpriteAsset(const Sprite& sprite) : _sprite(sprite) {}

    const Sprite& Get() const { return _sprite; }

private:
    const Sprite& _sprite;
};
