#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"

/// What one shown ad earned.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    double revenue = 0;  // US dollars
};

/// Mediates rewarded videos. Its signals may be raised inside the call that causes them.
class AdService {
public:
    /// Carries the ad unit's id and, where the service has one, the ad's record.
    using Event = Signal<const std::string&, const AdInfo*>;

    virtual ~AdService() = default;

    /// Raises `initialized` each time.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;

    virtual std::string AdvertisingId() const = 0;
    /// Takes effect at the next `Initialize`.
    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Signal<> initialized;
    Event loaded, loadFailed, displayed, clicked, revenuePaid, hidden, displayFailed, rewardReceived;
};
