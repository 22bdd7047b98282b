#pragma once

#include <vector>

#include "tables/TableEnums.h"

/// One granted reward, as the reward screens show it.
struct RewardData {
    eRewardType RewardType{};
    int TID = 0;    // the item's row; 0 for a currency
    int Grade = 0;  // of a clip
    int Value = 0;  // the amount

    bool operator==(const RewardData&) const = default;
};

using RewardList = std::vector<RewardData>;

/// The occasion on which a reward list is shown.
BOOST_DEFINE_ENUM_CLASS(eResultType, NORMAL, RARE, EPIC, ATTEND, BUY, REWARD, OFFERWAL)
