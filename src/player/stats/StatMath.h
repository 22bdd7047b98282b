#pragma once

#include "engine/base/Math.h"

// The arithmetic of the tables' "per myriad" numbers, in which 10000 stands for one.

inline constexpr int Myriad = 10000;

constexpr float PerMyriad(int value) {
    return static_cast<float>(static_cast<double>(value) / Myriad);
}

/// Attacks a second at an attack speed of the tables. A skill's own speed and those of its enhancements add up, so an
/// enhancement adds the same number of attacks a second to whichever weapon takes it.
constexpr float AttacksASecond(int attackSpeed) {
    return PerMyriad(attackSpeed);
}

/// The whole ones in a per-myriad value: 25000 has 2.
inline int WholeUnits(int value) {
    return FloorToInt(static_cast<double>(value) / Myriad);
}

/// A per-myriad share of `amount`, rounded down.
inline int WholeShare(int amount, int share) {
    return FloorToInt(static_cast<double>(amount) * share / Myriad);
}

/// `amount` raised by a per-myriad share of itself.
constexpr float RaisedBy(float amount, int share) {
    return static_cast<float>(amount + static_cast<double>(amount) * share / Myriad);
}

/// `amount` multiplied `steps` times by a per-myriad factor. It is rounded to float only once, so that a result that
/// is whole on paper is not floored to the number below.
inline float Compounded(float amount, int factor, double steps) {
    return static_cast<float>(amount * std::pow(static_cast<double>(factor) / Myriad, steps));
}

/// Draws from 0 to 10000 inclusive, and passes when the chance is positive and not below the draw.
bool RollChance(int chance);
