#pragma once

#include "engine/base/Math.h"

struct Sprite;

/// A component whose colour, and perhaps sprite, clips can change.
class Paintable {
public:
    virtual Color PaintColor() const = 0;
    virtual void SetPaintColor(Color color) = 0;
    virtual const Sprite* PaintSprite() const { return nullptr; }
    virtual void SetPaintSprite(const Sprite*) {}

protected:
    ~Paintable() = default;
};
