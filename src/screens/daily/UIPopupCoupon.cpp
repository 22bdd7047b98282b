/*
 * Hands the typed coupon key to the analytics service, on the field's submit signal or the Ok
 * button alike, and raises a notice when that call returns false.
 */
#include "screens/daily/UIPopupCoupon.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/InputField.h"
#include "framework/core/Core.h"
#include "services/MyAnalytics.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

const RegisterComponent<UIPopupCoupon> UIPopupCouponType("UIPopupCoupon");

}  // namespace

void UIPopupCoupon::Init(const OpenData& data) {
    UIScreen::Init(data);
    _inputField->submitted.Add(*this, [this](const std::string&) { OnClickOk(); });
}

void UIPopupCoupon::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // Each refresh replaces whatever was typed before with the COUPON_002 text.
    _inputField->SetText(TableManager::Instance().GetString("COUPON_002"));
}

void UIPopupCoupon::OnClick(std::string_view key) {
    key == "Ok" ? OnClickOk() : UIScreen::OnClick(key);
}

void UIPopupCoupon::OnClickOk() const {
    // Success adds no message here; only a false result goes on to the notice.
    if (Core::Instance().Analytics->OnCoupon(_inputField->Text())) return;
    UIManager::Instance().ActiveNoticeByConfirm(TableManager::Instance().GetString("COUPON_003"));
}

void UIPopupCoupon::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("InputField", _inputField);
}
