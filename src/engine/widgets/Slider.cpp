/*
 * Keeps a number within a range and mirrors it in a fill image and a knob, both optional.
 * Creation, range changes and dragging all go through SetValue, which clamps, updates the visuals
 * and then raises the signal if the value changed.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace {

const RegisterComponent<Slider> SliderType("Slider");

}  // namespace

void Slider::SetValue(float value) {
    // The comparison sends NaN to the minimum, and a maximum below the minimum also yields the
    // minimum.
    const float before = std::exchange(_value, value > _min ? std::min(value, std::max(_min, _max)) : _min);
    if (_fill) _fill->FillAmount = NormalizedValue();
    if (_knob) {
        Vec2 min = _knob->AnchorMin(), max = _knob->AnchorMax();
        min[Axis()] = max[Axis()] = Oriented(NormalizedValue());
        _knob->SetAnchors(min, max);
    }
    if (_value != before) valueChanged.Raise(_value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
    // The knob's anchors are fractions of its parent, so the pointer is measured against that same
    // rectangle. Beyond its ends, SetValue clamps.
    const Node& track = _knob && _knob->Parent() ? *_knob->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    const Vec2 fraction = (Canvas::ScreenToLocal(track, event.position) - rect.min) / rect.Size();
    SetValue(Lerp(_min, _max, Oriented(fraction[Axis()])));
}

void Slider::Fields(FieldList& fields) {
    PointerTarget::Fields(fields);
    fields.Optional("Fill", _fill);
    fields.Optional("Knob", _knob);
    fields("MinValue", _min);
    fields("MaxValue", _max);
    fields("Value", _value);
    fields("Interactable", Interactable);
}

int Slider::Axis() const {
    return _fill && (_fill->Fill == FillDirection::Up || _fill->Fill == FillDirection::Down) ? 1 : 0;
}

// Its own inverse, so it serves both directions: filling down, 0.25 of the range is 0.75 of the
// height, and back.
float Slider::Oriented(float fraction) const {
    return _fill && (_fill->Fill == FillDirection::Left || _fill->Fill == FillDirection::Down) ? 1 - fraction
                                                                                               : fraction;
}
