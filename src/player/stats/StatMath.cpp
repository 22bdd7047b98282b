/*
 * Rolls the dice for per-myriad chances.
 */
#include "player/stats/StatMath.h"

#include "engine/host/Random.h"

bool RollChance(int chance) {
    const int draw = Random::Range(0, Myriad + 1);
    // Without the first test, a chance of 0 would pass on a draw of 0.
    return chance > 0 && chance >= draw;
}
