#pragma once

#include <cstddef>
#include <span>

/// Holds the final mix under a ceiling. Where a frame would go above it, the gain drops at once to what that frame
/// needs; then it returns to 1, the cut shrinking by a factor of e every `release` seconds. Below the ceiling, with the
/// gain back at 1, the samples pass unchanged.
class Limiter {
public:
    /// `ceiling` in dB of full scale; frames of `channels` interleaved samples.
    Limiter(float ceiling, float release, int sampleRate, int channels);

    /// In place. The frames may be split between calls anywhere but within a frame.
    void Process(std::span<float> samples);

private:
    float _ceiling;
    size_t _channels;
    float _decay;  // of the cut, in one frame
    /// 1 less the gain. Kept so, rather than as the gain, it shrinks in proportion down to the last bit.
    float _cut = 0;
};
