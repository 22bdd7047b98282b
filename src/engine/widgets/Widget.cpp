/*
 * Merges what a node's enabled widgets do to its subtree, starting from a neutral style that each
 * of them modifies in turn.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<CanvasGroup> CanvasGroupType("CanvasGroup");
const RegisterComponent<ClipRect> ClipRectType("ClipRect");

}  // namespace

SubtreeStyle Widget::StyleOf(const Node& node) {
    SubtreeStyle style;
    for (const auto& component : node.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget && widget->IsEnabled()) widget->Affect(style);
    }
    return style;
}

void CanvasGroup::Affect(SubtreeStyle& style) const {
    // Combined with the style so far, not assigned, so an earlier widget's effect survives.
    style.alpha *= Clamp01(Alpha);
    style.takesPointer &= TakesPointer;
}

void CanvasGroup::Fields(FieldList& fields) {
    fields("Alpha", Alpha);
    fields("TakesPointer", TakesPointer);
}
