#pragma once

#include <string_view>

// Enemies and barracks grow linearly with the stage that the player has reached. `rateID` names the tuning constant
// that holds the growth per stage, as a share of the base value.

/// What the stages so far add to `base`.
double StageGrowth(int base, std::string_view rateID);
/// `base` and the whole points that the stages so far add to it.
float StageScaledHp(int base, std::string_view rateID);
