#pragma once

#include "engine/animation/Paintable.h"
#include "engine/scene/Component.h"

/// What the widgets of a node do to it and to everything below it.
struct SubtreeStyle {
    float alpha = 1;
    bool takesPointer = true;
    bool clips = false;          // the children show, and are hit, only inside the node's rectangle
    bool cullsChildren = false;  // a child whose rectangle is well out of view has nothing to show
};

/// Base of the components on a canvas that arrange, restrict or react, as opposed to those that draw.
class Widget : public Component {
public:
    virtual void Affect(SubtreeStyle&) const {}

    /// The combined effect of a node's enabled widgets.
    static SubtreeStyle StyleOf(const Node& node);
};

/// Fades its node and everything below it, or hides them from the pointer.
class CanvasGroup final : public Widget, public Paintable {
public:
    float Alpha = 1;
    bool TakesPointer = true;  // false: the pointer passes through to what is behind

    void Affect(SubtreeStyle& style) const override;
    void Fields(FieldList& fields) override;

private:
    Color PaintColor() const override { return Color().WithAlpha(Alpha); }
    void SetPaintColor(Color color) override { Alpha = color.a; }
};

/// Cuts what is below its node off at the node's rectangle, which is taken as upright.
class ClipRect final : public Widget {
public:
    void Affect(SubtreeStyle& style) const override { style.clips = true; }
};
