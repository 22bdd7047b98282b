/*
 * Keeps a rewarded ad in stock by asking for the next one whenever the last is used up or fails.
 * The constructor starts the service, whose initialized event installs the handlers and makes the
 * first request. A hidden ad, a failed display and an earned reward each lead to a new load at
 * once, a failed load to one after RetryDelay. All of these need a network; offline the chain
 * stops until OnShow or another event asks again.
 */
#include "services/AdsController.h"

#include "engine/assets/Settings.h"
#include "framework/events/JobManager.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "platform/Providers.h"
#include "platform/services/AdService.h"
#include "services/MyAnalytics.h"

namespace {

AdService& Ads() {
    return *Providers::Get().ads;
}

bool IsOnline() {
    return Utility::IsConnectNetwork(false);
}

// For the hidden handler and a unit "x" while online this gives
// "ADS_OnRewardedAdHiddenEvent_x_IsNet_True".
std::string EventText(std::string_view handler, std::string_view adUnitId) {
    return fmt::format("ADS_{}_{}_IsNet_{}", handler, adUnitId, MyAnalytics::Text(IsOnline()));
}

}  // namespace

AdsController::AdsController() : _adUnitId(Settings::Get().Text("ad_unit_id")) {
    // The handler is added before Initialize, so a report made during that call is not missed.
    Ads().initialized.Add(*this, [this] { OnInitialized(); });
    Ads().Initialize();
}

bool AdsController::IsInit() const {
    return Ads().IsInitialized();
}

bool AdsController::IsReady() const {
    return Ads().IsRewardedAdReady(_adUnitId);
}

void AdsController::OnShow(std::function<void()> completeCall, std::string_view adsName) {
    CompleteCallback = std::move(completeCall);
    if (IsReady()) {
        MyAnalytics::Log(fmt::format("Show_ADS_{}", adsName));
        GameSoundManager::Instance().SetBGMVolume(0);
        Ads().ShowRewardedAd(_adUnitId);
    } else if (Utility::IsConnectNetwork(true)) {
        LoadRewardedAd();
        MyAnalytics::Log(fmt::format("ReloadADS_{}", adsName));
    }
}

void AdsController::LoadRewardedAd() {
    Ads().LoadRewardedAd(_adUnitId);
}

void AdsController::UseTestDevices() {
    std::vector<std::string> devices = Settings::Get().Texts("ad_test_devices");
    if (devices.empty()) devices.push_back(Ads().AdvertisingId());
    Ads().SetTestDevices(devices);
    // Initialising again after the list is set may raise the initialized event once more;
    // OnInitialized allows for that by using Set.
    Ads().Initialize();
}

// The service may report being initialised again, so each handler replaces its earlier self.
void AdsController::OnInitialized() {
    using Id = const std::string&;
    using Info = const AdInfo*;
    AdService& ads = Ads();
    ads.loaded.Set(*this, [](Id id, Info) { Log::Debug("Rewarded ad loaded: {}", id); });
    ads.loadFailed.Set(*this, [this](Id id, Info) { OnRewardedAdLoadFailedEvent(id); });
    ads.displayed.Set(*this, [](Id id, Info) { Log::Debug("Rewarded ad displayed: {}", id); });
    ads.clicked.Set(*this, [](Id id, Info) { Log::Debug("Rewarded ad clicked: {}", id); });
    // The info pointer goes on unchecked because LogADS itself handles null.
    ads.revenuePaid.Set(*this, [](Id, Info info) { MyAnalytics::LogADS(info); });
    ads.hidden.Set(*this, [this](Id id, Info) { OnRewardedAdHiddenEvent(id); });
    ads.displayFailed.Set(*this, [this](Id id, Info) { OnRewardedAdFailedToDisplayEvent(id); });
    ads.rewardReceived.Set(*this, [this](Id, Info) { OnRewardedAdReceivedRewardEvent(); });

    // Consent is set before the first load below, so that request is already made under it.
    ads.SetHasUserConsent(true);
    LoadWhenOnline();
}

void AdsController::OnRewardedAdLoadFailedEvent(const std::string& adUnitId) {
    MyAnalytics::ErrorLog(EventText("OnRewardedAdLoadFailedEvent", adUnitId));
    // The network is tested when the load fails, not when the delayed job runs.
    if (IsOnline()) JobManager::Instance().PushAfter(*this, RetryDelay, true, [this] { LoadRewardedAd(); });
}

void AdsController::OnRewardedAdHiddenEvent(const std::string& adUnitId) {
    MyAnalytics::Log(EventText("OnRewardedAdHiddenEvent", adUnitId));
    LoadWhenOnline();
}

void AdsController::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId) {
    MyAnalytics::ErrorLog(EventText("OnRewardedAdFailedToDisplayEvent", adUnitId));
    LoadWhenOnline();
}

void AdsController::OnRewardedAdReceivedRewardEvent() {
    // The exchange empties the field before the call, so one request is paid at most once and the
    // callback may store a successor without losing it.
    if (const auto complete = std::exchange(CompleteCallback, nullptr)) complete();
    LoadWhenOnline();
    // The count is raised before it is written, so the first reward logs ADS_SUCCESS_COUNT_1.
    MyAnalytics::Log(fmt::format("ADS_SUCCESS_COUNT_{}", ++ShowCount));
}

void AdsController::LoadWhenOnline() {
    if (IsOnline()) LoadRewardedAd();
}
