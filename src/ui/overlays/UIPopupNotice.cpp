/*
 * Shows one notice at a time and runs the callback of the button pressed. `RefreshUI` copies the
 * notice and counts it, and `Answer` compares that count to learn whether its callback brought up
 * another.
 */
#include "ui/overlays/UIPopupNotice.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/utility/ConvertMoney.h"
#include "ui/widgets/UIBtnInfo.h"

namespace {

const RegisterComponent<UIPopupNotice> UIPopupNoticeType("UIPopupNotice");

}  // namespace

void UIPopupNotice::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // While a forced notice is up, a new one is dropped and the old is drawn again.
    if (const auto* notice = data.As<NoticeData>(); notice && !Data.IsForced) {
        Data = *notice;
        ++_noticeCount;
    }

    Title->SetText(Data.Title);
    Desc->SetText(Data.Desc);
    Ok->SetText(Data.Ok);
    Cancel->SetText(Data.Cancel);
    _cashBtn->SetText(ConvertMoney::Format(Data.CashValue));

    const auto has = [&](eButtonType button) { return std::ranges::count(Data.BtnTypes, button) > 0; };
    OkBtn->SetActive(has(eButtonType::Ok));
    CancelBtn->SetActive(has(eButtonType::Cancel));
    AdsBtn->SetActive(has(eButtonType::ADS));
    _cashBtn->SetActive(has(eButtonType::CashBtn));
}

void UIPopupNotice::OnClick(std::string_view key) {
    key == "Ok" ? OnClickOk() : UIScreen::OnClick(key);
}

// Takes the callback by value, since a notice opened from inside it overwrites `Data` and the
// function stored there.
void UIPopupNotice::Answer(std::function<void()> call) {
    // If the count goes from 3 to 4 during the call, the dialog stays open for the new notice.
    const int answered = _noticeCount;
    if (call) call();
    // The callback may have changed the scene, or put the next notice up.
    if (!IsDestroyed() && _noticeCount == answered && !Data.IsForced) DeactiveUI(true);
}

void UIPopupNotice::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Title", Title);
    fields("Desc", Desc);
    fields("Ok", Ok);
    fields("Cancel", Cancel);
    fields("CancelBtn", CancelBtn);
    fields("OkBtn", OkBtn);
    fields("AdsBtn", AdsBtn);
    fields("CashBtn", _cashBtn);
}
