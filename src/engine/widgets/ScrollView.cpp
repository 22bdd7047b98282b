/*
 * Scrolls by moving the content node along one axis. Positions are handled as an offset, which
 * runs from 0 at the low end to minus the hidden length at the other, and SetOffset turns it back
 * into a node position. Dragging sets the offset directly and records a velocity, the wheel stores
 * a distance to go, and OnAfterFrame spends both and springs back any overshoot once the drag is
 * over.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Arranger.h"
#include "engine/widgets/Canvas.h"

namespace {

const RegisterComponent<ScrollView> ScrollViewType("ScrollView");

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float EndFriction = 30;
constexpr float SpringRate = 14;
constexpr float WheelRate = 18;
constexpr float VelocitySmoothing = 25;

constexpr float RestSpeed = 15;  // units a second
constexpr float RestDistance = 0.5f;
constexpr float WheelStep = 160;   // units a notch
constexpr float MaxStretch = 320;  // how far the content can be pulled past an end

// The part of a quantity left after this frame. Being exponential, two short frames decay as much
// as one long one: a rate of 14 over 0.05 s leaves about half.
float Remaining(float rate) {
    return std::exp(-rate * Time::Delta());
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position;
    if (HiddenLength() > 0) position[Axis()] = -Offset() / HiddenLength();
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // The hidden length below depends on the content's size, so the layout must be up to date.
    Arranger::Arrange(*_content);
    StopMovement();
    const float fraction = position[Axis()];
    SetOffset(Clamped(std::isfinite(fraction) ? -fraction * HiddenLength() : 0));
}

Vec2 ScrollView::PositionCentering(const Node& item) {
    Arranger::Arrange(*_content);
    // Summed from local placements, since the screen may still be scaled to nothing.
    Vec2 middle = item.LocalRect().Center();
    for (const Node* node = &item; node && node != _content; node = node->Parent()) {
        middle += node->AnchorPoint() + node->LocalPosition();
    }
    // How much content lies below the view once the item is centred: a middle at 700 in a view of
    // 400 gives 500, and with 600 hidden that is position 0.83.
    const Vec2 hiddenBelow = middle - _content->LocalRect().min - GetNode().Size() * 0.5f;
    Vec2 position;
    if (HiddenLength() > 0) position[Axis()] = Clamp01(hiddenBelow[Axis()] / HiddenLength());
    return position;
}

void ScrollView::StopMovement() {
    _velocity = 0;
    _wheelTravel = 0;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return _content && std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    _isDragged = true;
    // Measured from the press, so the content also makes up the travel that passed before the drag
    // began.
    _grip = Offset() - PointerAlong(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _grip + PointerAlong(event.position);
    const float pull = Overshoot(wanted);
    // Past an end the content follows at half the pull at first, then ever less, approaching
    // MaxStretch: a pull of 640 shows as 160.
    const float offset = Clamped(wanted) + MaxStretch * pull / (2 * MaxStretch + std::abs(pull));
    // Must precede SetOffset, as it compares with the old offset. Frames without movement pull the
    // velocity towards zero, so holding still before letting go gives no fling.
    if (Time::Delta() > 0)
        _velocity = Lerp((offset - Offset()) / Time::Delta(), _velocity, Remaining(VelocitySmoothing));
    SetOffset(offset);
}

void ScrollView::OnWheel(float notches) {
    _velocity = 0;
    const float step = notches * (IsHorizontal() ? WheelStep : -WheelStep);
    // Adds to the travel still pending but aims no further than an end: at -500 with 600 hidden, a
    // step of -160 leaves -100 to go.
    _wheelTravel = Clamped(Offset() + _wheelTravel + step) - Offset();
}

void ScrollView::Fields(FieldList& fields) {
    PointerTarget::Fields(fields);
    fields("Content", _content);
    fields("Direction", Direction);
}

void ScrollView::OnDisable() {
    // A disabled view gets no OnDragEnd, and a flag left set would keep OnAfterFrame from running.
    _isDragged = false;
    StopMovement();
}

void ScrollView::OnAfterFrame() {
    if (!_content || _isDragged) return;
    if (!std::exchange(_isSettled, true)) {
        Arranger::Arrange(*_content);
        SetOffset(Clamped(Offset()));
    }
    if (!IsMoving()) return;

    float offset = Offset() + _velocity * Time::Delta() + _wheelTravel;
    _wheelTravel = std::abs(_wheelTravel) > RestDistance ? _wheelTravel * Remaining(WheelRate) : 0;
    // All the travel was added above, and what remains is taken off again: of 160 with 120
    // remaining, the content moves 40 this frame.
    offset -= _wheelTravel;

    const float overshoot = std::clamp(Overshoot(offset), -MaxStretch, MaxStretch);
    _velocity *= Remaining(overshoot != 0 ? EndFriction : Friction);
    if (std::abs(_velocity) < RestSpeed) _velocity = 0;
    // A small overshoot snaps to the end, since decay alone would not reach it and IsMoving would
    // stay true.
    SetOffset(Clamped(offset) + (std::abs(overshoot) > RestDistance ? overshoot * Remaining(SpringRate) : 0));
}

float ScrollView::Offset() const {
    const Vec2 low = _content->AnchorPoint() + _content->LocalPosition() + _content->LocalRect().min;
    return (low - GetNode().LocalRect().min)[Axis()];
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = _content->LocalPosition();
    position[Axis()] += offset - Offset();
    _content->SetLocalPosition(position);
}

float ScrollView::HiddenLength() const {
    return (_content->Size() - GetNode().Size())[Axis()];
}

float ScrollView::Clamped(float offset) const {
    const float hidden = HiddenLength();
    // Short content has a negative hidden length: 300 in a view of 400 rests at 100 with a pivot
    // of 1, touching the top.
    const float clamped = hidden > 0 ? std::clamp(offset, -hidden, 0.0f) : -hidden * _content->Pivot()[Axis()];
    return std::abs(clamped - offset) < 0.01f ? offset : clamped;  // rounding is no overshoot
}

float ScrollView::PointerAlong(Vec2 screenPoint) const {
    // Taken in the view's space, because the content itself moves during the drag.
    return Canvas::ScreenToLocal(GetNode(), screenPoint)[Axis()];
}
