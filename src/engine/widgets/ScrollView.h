#pragma once

#include "engine/base/Enum.h"
#include "engine/widgets/PointerTarget.h"

enum class ScrollDirection { Vertical, Horizontal };
BOOST_DESCRIBE_ENUM(ScrollDirection, Vertical, Horizontal)

/// Shows a part of a larger child, its content, which the player drags, flings or moves with the wheel. The node is the
/// viewport: everything below it is clipped. Content that is shorter than the view rests where its pivot says. A drag
/// across the scrolling direction is left to the scroll view above, if there is one.
class ScrollView final : public PointerTarget {
public:
    ScrollDirection Direction = ScrollDirection::Vertical;

    bool IsHorizontal() const { return Direction == ScrollDirection::Horizontal; }
    Node& Content() const { return *_content; }

    /// From 0, with the content's left or bottom end in view, to 1; a list that shows its first cell is at y = 1.
    /// It is 0 along an axis that does not scroll. Setting it lays the content out first, clamps, and ends any motion.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// The position that brings a node of the content as near to the middle of the view as it can get.
    Vec2 PositionCentering(const Node& item);
    void StopMovement();
    bool IsMoving() const { return _isDragged || _velocity != 0 || _wheelTravel != 0 || Overshoot(Offset()) != 0; }

    void OnPressInside() override { StopMovement(); }
    bool TakesDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { _isDragged = false; }
    void OnWheel(float notches) override;
    void Affect(SubtreeStyle& style) const override { style.clips = true; }
    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override { _isSettled = false; }
    void OnDisable() override;

private:
    void OnAfterFrame() override;

    // Along the scrolling axis, in the view's units. The offset is that of the content's low edge from the view's.
    int Axis() const { return IsHorizontal() ? 0 : 1; }
    float Offset() const;
    void SetOffset(float offset);
    float HiddenLength() const;
    float Clamped(float offset) const;
    float Overshoot(float offset) const { return offset - Clamped(offset); }
    float PointerAlong(Vec2 screenPoint) const;

    Handle<Node> _content;
    float _velocity = 0;     // units a second
    float _wheelTravel = 0;  // still to go
    float _grip = 0;         // the offset less the pointer's place, while it is dragged
    bool _isDragged = false;
    bool _isSettled = false;  // it has been put within its ends since it was enabled
};
