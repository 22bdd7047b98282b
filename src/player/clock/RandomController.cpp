/*
 * Draws integers and weighted choices from one stream per key, each created on its first draw from
 * the seed on record.
 */
#include "player/clock/RandomController.h"

#include <numeric>

#include "player/record/RandomData.h"

int RandomController::Range(int min, int max, int key) {
    if (max <= min) return min;
    if (key <= SharedStream) return Random::Range(min, max);

    auto stream = _rndValues.find(key);
    if (stream == _rndValues.end()) stream = _rndValues.emplace(key, _rndData->GetSeed(key)).first;
    return stream->second.Range(min, max);
}

int RandomController::GetProbability(std::span<const int> weights, int key) {
    // The roll runs from 1 to the sum. Weights 2, 0, 3 give 1 to 5: rolls 1 and 2 pick index 0, 3
    // to 5 pick index 2. If all are 0 the roll is 1, which no total reaches.
    const int roll = Range(1, std::accumulate(weights.begin(), weights.end(), 0) + 1, key);
    int total = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        total += weights[index];
        if (total >= roll) return index;
    }
    return -1;
}

void RandomController::Reset() {
    _rndData->Reset();
    _rndValues.clear();
}
