#pragma once

#include <functional>

#include "drive/StepFailure.h"
#include "engine/base/Math.h"

class Node;

/// Touches the screen as a player would, through the engine's input. Positions are screen pixels.
class Finger {
public:
    /// `runFrame` runs one frame of the game.
    explicit Finger(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    void Tap(Vec2 point) const { Hold(point, 0); }
    void Hold(Vec2 point, float seconds) const;
    /// Rests at the end before it lets go, so a list is not flung.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.4f) const;

    /// Where a press reaches the button on or below `node`, after scrolling its list to it if need be.
    /// Throws StepFailure when the button is hidden, covered or off screen.
    Vec2 Reach(Node& node) const;
    void Tap(Node& node) const { Tap(Reach(node)); }

private:
    void ScrollTo(Node& node) const;
    void RunFor(float seconds) const;

    std::function<void()> _runFrame;
};
