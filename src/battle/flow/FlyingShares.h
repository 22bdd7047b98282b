#pragma once

#include <vector>

/// Splits an amount among `count` flying particles. The shares are round numbers and the last takes the rest, so that
/// in whatever order they land they add up to exactly the amount.
std::vector<float> FlyingShares(float amount, int count);
