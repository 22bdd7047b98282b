#pragma once

#include <string>
#include <vector>

#include "engine/host/Random.h"

/// Damages texts, the same way for one seed. A text that is JSON mostly stays JSON, with other values in it, since a
/// changed byte seldom gets past the parser.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : _random(seed) {}

    /// One of `texts`, which must not be empty, with a few changes.
    std::string Mutate(const std::vector<std::string>& texts);

private:
    RandomStream _random;
};
