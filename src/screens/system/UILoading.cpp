/*
 * Shows a loading screen whose support button comes in only when the wait is long. Each refresh
 * puts the button back at its starting place and begins a delayed slide, so the delay counts anew
 * every time.
 */
#include "screens/system/UILoading.h"

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "framework/utility/Utility.h"
#include "tables/TableManager.h"

namespace {

const RegisterComponent<UILoading> UILoadingType("UILoading");

}  // namespace

void UILoading::Init(const OpenData& data) {
    UIMono::Init(data);
    _btnCS->SetActive(Utility::HasSupportAddress());
}

void UILoading::RefreshUI(const OpenData& data) {
    UIMono::RefreshUI(data);
    // A slide left from an earlier showing would go on moving the button after the reset.
    Tween::KillAll(*_btnCS);
    _btnCS->SetLocalPosition({Canvas::Width, 0});
    // A button 200 wide stops at x = -100.
    Tween::LocalMove(*_btnCS, {-_btnCS->Size().x / 2, 0}, SupportSlideTime).SetDelay(SupportDelay);

    const TableManager& tables = TableManager::Instance();
    if (_notice) _notice->SetText(tables.GetString("Loading_01", tables.AppName()));
}

void UILoading::OnClick(std::string_view key) {
    key == "Support" ? OnClickCs() : UIMono::OnClick(key);
}

void UILoading::OnClickCs() {
    Utility::OpenEmailClient();
}

void UILoading::Fields(FieldList& fields) {
    UIMono::Fields(fields);
    fields("BtnCS", _btnCS);
    fields("UIType", _uiType);
    fields.Optional("Notice", _notice);
}
