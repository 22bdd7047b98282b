#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Object.h"

/// Keeps one rewarded video loaded, shows it on request and calls the requester back when the reward is earned.
class AdsController final : public Object {
public:
    static constexpr float RetryDelay = 1;  // real seconds after a failed load

    AdsController();

    bool IsInit() const;
    bool IsReady() const;

    /// Silences the music and shows the ad; without one it only asks for one. `completeCall` replaces any earlier
    /// requester's and must restore the music. `adsName` names the offer in analytics.
    void OnShow(std::function<void()> completeCall, std::string_view adsName);
    void LoadRewardedAd();

    /// For development: asks for test ads on the devices of the setting `ad_test_devices`, or else on this one.
    void UseTestDevices();

    std::function<void()> CompleteCallback;  // until the next earned reward
    int ShowCount = 0;                       // rewards earned in this run

private:
    void OnInitialized();
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent();
    void LoadWhenOnline();

    std::string _adUnitId;
};
