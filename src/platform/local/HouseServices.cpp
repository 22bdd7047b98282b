/*
 * Answers ad, offerwall, attribution and review calls locally, raising the signals before the call
 * returns.
 */
#include "platform/local/HouseServices.h"

#include "engine/host/Host.h"

namespace {

AdInfo InfoOf(const std::string& adUnitId) {
    return {.networkName = "house", .adUnitId = adUnitId, .adFormat = "REWARDED"};
}

}  // namespace

void HouseAds::Initialize() {
    _isInitialized = true;
    initialized.Raise();
}

void HouseAds::LoadRewardedAd(const std::string& adUnitId) {
    const AdInfo info = InfoOf(adUnitId);
    if (_loadedUnits.insert(adUnitId).second) loaded.Raise(info.adUnitId, &info);
}

void HouseAds::ShowRewardedAd(const std::string& adUnitId) {
    const AdInfo info = InfoOf(adUnitId);
    // Showing uses the ad up before any event is raised, so a listener may already load the next.
    // A unit that is not loaded fails.
    if (_loadedUnits.erase(adUnitId) == 0) return displayFailed.Raise(info.adUnitId, &info);
    for (const Event* event : {&displayed, &revenuePaid, &rewardReceived, &hidden}) event->Raise(info.adUnitId, &info);
}

void HouseOfferwall::Show() {
    // Cleared before the reward is raised, so a second call gives nothing until Initialize runs
    // again.
    if (std::exchange(_hasOffer, false)) rewarded.Raise({.VirtualCurrencyReward = _reward});
}

void HouseAttribution::Start() {
    _analytics.LogEvent("attribution", {{"application", _applicationId}, {"source", "organic"}});
}

void StorePageReview::LaunchReviewFlow(const std::string& information) {
    Host::Get().OpenLink(information);
}
