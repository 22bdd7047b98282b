#pragma once

/// What the offerwall service reports for one completed offer.
struct OfferwallReward {
    double TotalRevenue = 0;
    double VirtualCurrencyReward = 0;
};
