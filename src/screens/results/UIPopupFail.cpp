/*
 * Offers the two ways out of a lost battle, which both end in `Settle`. With gold to double, the
 * ad button shows at once and the close button follows after a delay; without gold, the close
 * button is there from the start and the ad button stays hidden.
 */
#include "screens/results/UIPopupFail.h"

#include "battle/flow/PlayManager.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "framework/utility/ConvertMoney.h"

namespace {

const RegisterComponent<UIPopupFail> UIPopupFailType("UIPopupFail");

}  // namespace

void UIPopupFail::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    const PlayManager& play = PlayManager::Instance();
    const bool hasGold = play.InGameGetGold + play.ActionGold() > 0;
    _btnx2->SetActive(hasGold);
    _btnClose->SetActive(!hasGold);
    // A timer from an earlier refresh could bring up the close button too early.
    Timers::CancelAll(*this);
    if (hasGold) Timers::After(*this, CloseButtonDelay, [this] { OnActivateAfter(); });

    Gold->SetText(ConvertMoney::Format(play.InGameGetGold));
}

void UIPopupFail::OnClickClose() {
    if (!IsPlayingAnim()) Settle(false);
}

void UIPopupFail::OnClick(std::string_view key) {
    if (key == "x2") Settle(true);
}

void UIPopupFail::Settle(bool isAds) {
    // A popup that is already closing is turned away, so a second tap does not reach `OnReward`
    // again.
    if (!IsActive() || IsClosing()) return;
    DeactiveUI(true);
    PlayManager::Instance().OnReward(isAds);
}

void UIPopupFail::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Gold", Gold);
    fields("BtnClose", _btnClose);
    fields("Btnx2", _btnx2);
}
