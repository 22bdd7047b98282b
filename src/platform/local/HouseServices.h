#pragma once

#include <set>

#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/OfferwallService.h"
#include "platform/services/StoreReviewService.h"

// The commercial services of a game that has no partners. Each answers inside the call.

/// An ad is always to be had, takes no time and earns nothing.
class HouseAds final : public AdService {
public:
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }

    // Nothing is personalised, and every ad is as good as a test ad.
    void SetHasUserConsent(bool) override {}
    std::string AdvertisingId() const override { return {}; }
    void SetTestDevices(const std::vector<std::string>&) override {}

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override { return _loadedUnits.contains(adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) override;

private:
    std::set<std::string> _loadedUnits;
    bool _isInitialized = false;
};

/// A wall with one offer in each run, which opening it completes.
class HouseOfferwall final : public OfferwallService {
public:
    explicit HouseOfferwall(double reward) : _reward(reward) {}

    void Initialize() override { _hasOffer = true; }
    void Show() override;

private:
    double _reward;
    bool _hasOffer = false;
};

/// Every installation is organic, and is reported as such among the analytics events.
class HouseAttribution final : public AttributionService {
public:
    explicit HouseAttribution(AnalyticsService& analytics) : _analytics(analytics) {}

    void Initialize(const std::string&, const std::string& applicationId) override { _applicationId = applicationId; }
    void Start() override;

private:
    AnalyticsService& _analytics;
    std::string _applicationId;
};

/// Reviews are written on the game's store page, in the browser.
class StorePageReview final : public StoreReviewService {
public:
    explicit StorePageReview(std::string address) : _address(std::move(address)) {}

    bool IsAvailable() const override { return !_address.empty(); }
    void RequestReviewFlow(Done done) override { done(IsAvailable() ? std::optional(_address) : std::nullopt); }
    void LaunchReviewFlow(const std::string& information) override;

private:
    std::string _address;
};
