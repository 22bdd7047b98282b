#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Service.h"

/// A small generator whose draws depend on its seed alone, on every platform (SplitMix64).
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// From 0 up to but not including 1.
    float Value();
    Vec2 InsideUnitCircle();

private:
    uint64_t _state;
};

/// The run's shared generator.
class Random : public Service<Random> {
public:
    explicit Random(uint64_t seed) : _shared(seed), _cosmetic(~seed) {}

    static int Range(int min, int max) { return Get()._shared.Range(min, max); }
    static float Range(float min, float max) { return Get()._shared.Range(min, max); }

    /// For particles and the like, so that changing a picture does not change a battle.
    static RandomStream& Cosmetic() { return Get()._cosmetic; }

private:
    RandomStream _shared, _cosmetic;
};
