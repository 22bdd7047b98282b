#pragma once

#include "engine/base/Math.h"
#include "engine/widgets/Widget.h"

/// Positions are screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
};

/// A widget that the pointer can hit anywhere in its node's rectangle, whether or not anything is drawn there.
///
/// The topmost target under a press gets OnPointerDown, later OnPointerUp, and then OnPointerClick if the pointer is
/// still on it. Once the pointer has moved some way, the nearest target at or above it that takes the drag gets the
/// drag calls, and there is no click. A target that stops being live gets no further call.
class PointerTarget : public Widget {
public:
    float HitMargin = 0;  // widens the rectangle on every side

    virtual bool CanBeHit() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    /// A press has landed on this node or below it, and may become a drag.
    virtual void OnPressInside() {}
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// Every frame of the drag, moved or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

    /// The wheel goes to the nearest target that takes an upright drag, or else a sideways one.
    virtual void OnWheel(float /*notches*/) {}

    void Fields(FieldList& fields) override;
};
