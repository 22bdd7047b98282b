/*
 * Steps a 64-bit counter and scrambles it; ranges, fractions and points draw from that one state,
 * so call order matters.
 */
#include "engine/host/Random.h"

uint64_t RandomStream::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Value() {
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec2 RandomStream::InsideUnitCircle() {
    // The root spreads points evenly by area instead of crowding the centre.
    const float radius = std::sqrt(Value());
    return DirectionOf(Range(0.0f, 360.0f)) * radius;
}
