#pragma once

#include <string_view>

#include "engine/base/Math.h"

/// A component whose colour, and perhaps sprite, clips can change.
class Paintable {
public:
    virtual Color PaintColor() const = 0;
    virtual void SetPaintColor(Color color) = 0;
    /// Shows the named sprite in place of its own; an empty name brings its own back.
    virtual void ShowFrame(std::string_view) {}

protected:
    ~Paintable() = default;
};
