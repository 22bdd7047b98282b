#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Service.h"
#include "engine/widgets/PointerTarget.h"

class Button;
class Canvas;

/// Runs what the canvases share: it hands the pointer to their targets at the start of a frame, and lays them out
/// before they are drawn. Points are screen pixels.
class Widgets : public Service<Widgets> {
public:
    /// Off, nothing is pressed, and a press that is under way is let go without a click.
    bool inputEnabled = true;

    /// The topmost node that stops the pointer there, whether or not input is enabled.
    Node* HitTest(Vec2 point) const;
    bool IsOverUI(Vec2 point) const { return HitTest(point) != nullptr; }
    /// What a press there would go to; null over nothing, and over an image that only blocks.
    PointerTarget* TargetAt(Vec2 point) const;

    /// Every live button on a canvas, back to front, covered or not.
    std::vector<Button*> LiveButtons() const;
    /// A point in view at which a press reaches the target: its middle if possible. None when it is covered.
    std::optional<Vec2> FindPointOn(const PointerTarget& target) const;

    /// Lays out everything that is live, now. See also `Arranger::Arrange`.
    void UpdateLayout();

    void Add(Canvas& canvas);
    /// Has a live component that is an `Arranger` run in every layout update, until it stops being live.
    void AddArranger(Component& component);
    void BeginFrame();

private:
    std::vector<Canvas*> LiveCanvases() const;
    void Press(const PointerEvent& event);
    void Hold(const PointerEvent& event);
    void Release(const PointerEvent& event, bool mayClick);
    void Scroll(Vec2 point, float notches) const;

    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<Component>> _arrangers;

    // The press that is under way.
    Vec2 _pressPosition;
    Handle<Node> _pressedNode;  // empty once it is settled who has the drag
    Handle<PointerTarget> _pressed;
    Handle<PointerTarget> _dragged;
};
