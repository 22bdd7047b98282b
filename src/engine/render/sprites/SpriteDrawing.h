#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/render/Paint.h"

class Renderer;
struct Sprite;

/// How a sprite covers a rectangle. `Sliced` keeps its borders at their size, and stretches one that has none.
enum class DrawMode { Stretched, Sliced, Tiled };
BOOST_DESCRIBE_ENUM(DrawMode, Stretched, Sliced, Tiled)

/// The way in which a partly filled sprite grows. The two sweeps start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };
BOOST_DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// Right, left, up or down, as opposed to a sweep.
bool IsLinear(FillDirection direction);
/// The part of `rect` that shows when `amount` (0 to 1) of it is filled in a line; all of it for a sweep.
Rect FilledPart(const Rect& rect, FillDirection direction, float amount);

struct SpriteShape {
    DrawMode mode = DrawMode::Sliced;
    float pixelSize = 1;  // of an art pixel of a border or tile, in the rectangle's units
    float fill = 1;       // the fraction that shows
    FillDirection fillDirection = FillDirection::Right;
};

/// Draws a sprite's whole box stretched over `rect`.
void DrawSprite(Renderer& renderer, const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint);
/// Draws a sprite sliced, tiled or partly filled.
void DrawSprite(Renderer& renderer, const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                const SpriteShape& shape);
