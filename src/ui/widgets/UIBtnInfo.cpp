/*
 * Writes a button's price text and throws its two dim switches. Each part is optional in the
 * template, and a setter whose part is missing does nothing, so callers need not check.
 */
#include "ui/widgets/UIBtnInfo.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIBtnInfo> UIBtnInfoType("UIBtnInfo");

}  // namespace

void UIBtnInfo::SetText(std::string_view text) {
    if (_Value) _Value->SetText(text);
}

void UIBtnInfo::SetIsDim(bool isDim) {
    if (_Dim) _Dim->SetActive(isDim);
}

void UIBtnInfo::SetIsDimValue(bool value) {
    if (_IsDim) _IsDim->SetValue(value);
}

void UIBtnInfo::Fields(FieldList& fields) {
    fields.Optional("Value", _Value);
    fields.Optional("Dim", _Dim);
    fields.Optional("IsDim", _IsDim);
}
