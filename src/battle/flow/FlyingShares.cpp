/*
 * Rounds the even share down to a whole number or, below 1, to a power of two, and leaves the
 * difference to the last particle.
 */
#include "battle/flow/FlyingShares.h"

#include <cmath>

std::vector<float> FlyingShares(float amount, int count) {
    // Guards the division as well as the access to the last share.
    if (count <= 0) return {};

    // Whole numbers and powers of two add up without rounding.
    const double even = static_cast<double>(amount) / count;
    const bool isFraction = even > 0 && even < 1;
    // 10 among 4 gives 2, 2, 2 and 4. 1 among 3 is a third each, which drops to 0.25, so the
    // shares are 0.25, 0.25 and 0.5.
    const auto share = static_cast<float>(isFraction ? std::exp2(std::floor(std::log2(even))) : std::trunc(even));

    std::vector<float> shares(count, share);
    shares.back() = static_cast<float>(amount - static_cast<double>(share) * (count - 1));
    return shares;
}
