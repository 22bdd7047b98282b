/*
 * Raises `clicked` for a tap only while Interactable is on; otherwise multiplies the style's alpha
 * by DisabledAlpha, on top of any fading already in it.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<Button> ButtonType("Button");

}  // namespace

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable) clicked.Raise();
}

void Button::Affect(SubtreeStyle& style) const {
    if (!Interactable) style.alpha *= DisabledAlpha;
}

void Button::Fields(FieldList& fields) {
    PointerTarget::Fields(fields);
    fields("Interactable", Interactable);
    fields("DisabledAlpha", DisabledAlpha);
}
