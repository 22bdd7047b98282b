/*
 * Offers the choice between watching an ad and spending a skip ticket for the same reward
 * callback. The callback and the ad's name come with the opening data; watching passes both to the
 * ad controller, while a ticket runs the callback at once. Both paths empty the stored callback as
 * they take it, so it cannot be handed out twice.
 */
#include "screens/daily/UIPopupNoticeADS.h"

#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "services/AdsController.h"

namespace {

const RegisterComponent<UIPopupNoticeADS> UIPopupNoticeADSType("UIPopupNoticeADS");

}  // namespace

void UIPopupNoticeADS::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // A refresh with other data keeps the callback and name already held.
    if (const auto* offer = data.As<NoticeADS::UIData>()) {
        _onAdsCall = offer->OnCall;
        _adsName = offer->AdsName;
    }
    _count->SetText(fmt::format("{}/1", UserDataManager::Instance().AdSkipCount()));
}

void UIPopupNoticeADS::OnClick(std::string_view key) {
    if (key == "ADS") return WatchAd();
    if (key == "UseTicket") return UseTicket();
    UIScreen::OnClick(key);
}

void UIPopupNoticeADS::OnClickClose() {
    if (IsPlayingAnim()) return;
    // Declining runs no reward, and the reward is what would resume the battle, so that is done
    // here.
    DeactiveUI(true);
    PlayManager::Instance().OnStopGame(false);
}

void UIPopupNoticeADS::WatchAd() {
    DeactiveUI(true);
    AdsController& ads = *UserDataManager::Instance().AdsCtr;
    const bool isBattleStopped = UnitManager::IsLoad() && !UnitManager::Instance().IsUpdate();
    // The network is checked only when no ad is ready.
    if (!ads.IsReady() && !Utility::IsConnectNetwork(true, isBattleStopped)) return;
    PlayManager::Instance().OnStopGame(true);
    ads.OnShow(std::exchange(_onAdsCall, {}), _adsName);
}

void UIPopupNoticeADS::UseTicket() {
    if (!UserDataManager::Instance().OnUseAdsSkip()) return;
    if (const auto reward = std::exchange(_onAdsCall, {})) reward();
    // The reward is outside code that may destroy this popup, so that is checked before closing.
    if (!IsDestroyed()) DeactiveUI(true);
}

void UIPopupNoticeADS::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Count", _count);
}
