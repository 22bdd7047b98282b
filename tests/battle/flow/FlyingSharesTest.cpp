/*
 * Checks that an amount is split into the wanted number of positive shares that add up to it
 * exactly.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "battle/flow/FlyingShares.h"

namespace {

TEST(FlyingShares, ArePositiveAndAddUpExactlyFromEitherEnd) {
    for (const int count : {1, 5, 10}) {
        for (const float amount : {0.3f, 1.0f, 7.0f, 101.0f, 333.0f, 1234.56f, 9999999.0f}) {
            const std::vector<float> shares = FlyingShares(amount, count);
            EXPECT_THAT(shares, testing::AllOf(testing::SizeIs(count), testing::Each(testing::Gt(0))));
            EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0.0f), amount);
            // Float sums depend on the order of adding, so the exact comparison is made from both
            // ends.
            EXPECT_EQ(std::accumulate(shares.rbegin(), shares.rend(), 0.0f), amount);
        }
    }
}

}  // namespace
