/*
 * Looks up a text by its key and parameters and writes it into a label. OnStart finds the label
 * and sets the flag that SetString tests, so earlier calls have no effect.
 */
#include "ui/widgets/UIString.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "tables/TableManager.h"

namespace {

const RegisterComponent<UIString> UIStringType("UIString");

}  // namespace

void UIString::OnStart() {
    IsInit = true;
    if (!String) String = GetNode().Get<Label>();
    if (!String) Log::Error("{}", GetNode().Name());
    SetString();
}

// Should this run before OnStart, SetString returns at once, and OnStart fills the label itself.
void UIString::OnEnable() {
    if (IsEnableReset) SetString();
}

void UIString::SetString() {
    if (!IsInit || !String) return;
    // A template is also shown by tools that load no texts.
    String->SetText(TableManager::IsLoad() ? TableManager::Instance().GetString(Key, Params) : Key);
}

void UIString::Fields(FieldList& fields) {
    fields("IsEnableReset", IsEnableReset);
    fields.Required("Key", Key);
    fields("Params", Params);
    fields.Optional("String", String);
}
