/*
 * Lowers each frame by one gain for all its channels, and carries the cut over between calls so
 * that a recovery runs on across buffers.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// A smaller cut is none: a thousandth of a dB.
constexpr float LeastCut = 1e-4f;

}  // namespace

Limiter::Limiter(float ceiling, float release, int sampleRate, int channels)
    : _ceiling(std::pow(10.0f, ceiling / 20)),
      _channels(static_cast<size_t>(std::max(channels, 1))),
      _decay(release > 0 ? std::exp(-1 / (release * static_cast<float>(sampleRate))) : 0) {}

void Limiter::Process(std::span<float> samples) {
    for (size_t frame = 0; frame + _channels <= samples.size(); frame += _channels) {
        const std::span<float> values = samples.subspan(frame, _channels);
        float peak = 0;
        for (const float value : values) peak = std::max(peak, std::abs(value));
        _cut = _cut * _decay < LeastCut ? 0 : _cut * _decay;
        // The cut grows only where the one left over falls short. With a ceiling of 0.5, a peak of
        // 1 needs a cut of 0.5.
        if (peak * (1 - _cut) > _ceiling) _cut = 1 - _ceiling / peak;
        if (_cut > 0) {
            for (float& value : values) value *= 1 - _cut;
        }
    }
}
