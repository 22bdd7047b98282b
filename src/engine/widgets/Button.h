#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/PointerTarget.h"

/// Raises `clicked` when it is tapped. A subclass that overrides OnPointerClick decides when to call this one's.
class Button : public PointerTarget {
public:
    /// Off, the button is drawn faded and still stops the pointer, but raises nothing.
    bool Interactable = true;
    float DisabledAlpha = 0.6f;

    Signal<> clicked;

    void OnPointerClick(const PointerEvent& event) override;
    void Affect(SubtreeStyle& style) const override;
    void Fields(FieldList& fields) override;
};
