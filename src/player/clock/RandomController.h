#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/host/Random.h"

class RandomData;

/// Draws from random streams whose seeds are in the player's record, so that restarting the game does not reroll a
/// draw. A stream's key is a gacha row's id or one of the constants here.
class RandomController {
public:
    static constexpr int SharedStream = 0;  // the engine's generator, as is any key below it
    static constexpr int EngraftStream = 1;
    static constexpr int PatrolGoldStream = 2;
    static constexpr int PatrolCrystalStream = 3;

    explicit RandomController(std::shared_ptr<RandomData> rndData) : _rndData(std::move(rndData)) {}

    /// An integer from `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max, int key);
    /// The index of a weight, drawn in proportion to it; -1 when all are 0.
    int GetProbability(std::span<const int> weights, int key);

    /// Renews the seeds and starts every stream afresh.
    void Reset();

private:
    std::shared_ptr<RandomData> _rndData;
    std::map<int, RandomStream> _rndValues;
};
