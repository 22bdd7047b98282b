#pragma once

#include "engine/base/Signal.h"
#include "engine/widgets/PointerTarget.h"

class Image;

/// A value in a range, shown by how far an image is filled and where a knob stands. It runs the way that its image
/// fills, or else to the right. Unless it is made interactable it is a gauge, which the pointer passes through.
class Slider final : public PointerTarget {
public:
    bool Interactable = false;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max) { SetRange(_min, max); }
    void SetRange(float min, float max);
    /// From 0 to 1; 0 for an empty range.
    float NormalizedValue() const;

    /// Whoever changed it.
    Signal<float> valueChanged;

    bool CanBeHit() const override { return Interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override { SetValue(_value); }

private:
    int Axis() const;
    /// Turns a fraction of the range into one of the rectangle, and back.
    float Oriented(float fraction) const;

    Handle<Image> _fill;
    Handle<Node> _knob;  // its anchor slides across its parent
    float _min = 0;
    float _max = 1;
    float _value = 0;
};
