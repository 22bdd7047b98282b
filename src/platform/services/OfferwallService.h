#pragma once

#include "engine/base/Signal.h"

/// What the offerwall service reports for one completed offer.
struct OfferwallReward {
    double TotalRevenue = 0;
    double VirtualCurrencyReward = 0;
};

/// A screen of sponsored offers that pay in the game's currency.
class OfferwallService {
public:
    virtual ~OfferwallService() = default;

    virtual void Initialize() = 0;
    virtual void Show() = 0;

    Signal<const OfferwallReward&> rewarded;
};
