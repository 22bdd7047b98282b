/*
 * Draws one skill button, whose dimmed and ready looks exclude each other.
 */
#include "screens/battle/UISkillSlot.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"

namespace {

const RegisterComponent<UISkillSlot> UISkillSlotType("UISkillSlot");

}  // namespace

void UISkillSlot::Set(std::string_view icon, int costValue) {
    Resource::SetImage(*Icon, eAtlasType::Weapons, icon);
    // The slot may have served another weapon, so the icon is set back to full.
    Icon->FillAmount = 1;
    CostValue->SetText(std::to_string(costValue));
    // The cost alone does not tell whether it can be paid; `UIBattle` lights the button up later.
    SetIsDim(true);
}

void UISkillSlot::SetIsDim(bool isDim) {
    Dim->SetActive(isDim);
    _ready->SetActive(!isDim);
}

void UISkillSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", Icon);
    fields("Dim", Dim);
    fields("Ready", _ready);
    fields("CostValue", CostValue);
}
