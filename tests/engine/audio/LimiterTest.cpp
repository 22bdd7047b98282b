#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Limiter.h"

namespace {

constexpr int Rate = 44100;
constexpr float CeilingDb = -1;
const float Ceiling = std::pow(10.0f, CeilingDb / 20);
constexpr double Pi = 3.14159265358979323846;

/// Stereo frames of the given length, each channel a function of the time in seconds.
std::vector<float> Stereo(double seconds, const std::function<float(double)>& left,
                          const std::function<float(double)>& right) {
    std::vector<float> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * Rate); ++frame) {
        const double time = static_cast<double>(frame) / Rate;
        samples.push_back(left(time));
        samples.push_back(right(time));
    }
    return samples;
}

float Sine(double time, double frequency, float amplitude) {
    return amplitude * static_cast<float>(std::sin(2 * Pi * frequency * time));
}

/// As the device asks for it: in buffers of 1024 frames, the last one short.
std::vector<float> Limited(std::vector<float> samples, float release) {
    Limiter limiter(CeilingDb, release, Rate, 2);
    for (size_t start = 0; start < samples.size(); start += 2048) {
        limiter.Process(std::span(samples).subspan(start, std::min<size_t>(2048, samples.size() - start)));
    }
    return samples;
}

void ExpectLimitedAndRecovered(float release) {
    constexpr double BurstStart = 0.2;
    constexpr double BurstEnd = 0.25;
    const auto music = [](double time) { return Sine(time, 220, 0.3f); };
    const auto burst = [&](double time) {
        if (time < BurstStart || time >= BurstEnd) return 0.0f;
        return Sine(time, 97, 0.6f) + Sine(time, 131, 0.6f) + Sine(time, 173, 0.6f);
    };
    const std::vector<float> mix = Stereo(
        BurstEnd + 11 * release, [&](double time) { return music(time) + burst(time); }, music);
    ASSERT_GT(std::abs(*std::ranges::max_element(mix, {}, [](float value) { return std::abs(value); })), 1.5f);

    const std::vector<float> out = Limited(mix, release);
    float loudest = 0;
    float lastGain = 1;
    size_t lastFrame = 0;
    for (size_t i = 0; i < mix.size(); i += 2) {
        const double time = static_cast<double>(i / 2) / Rate;
        loudest = std::max({loudest, std::abs(out[i]), std::abs(out[i + 1])});
        ASSERT_LE(std::abs(out[i]), Ceiling * 1.000001f) << time;
        if (std::abs(mix[i + 1]) < 0.05f) continue;
        const float gain = out[i + 1] / mix[i + 1];
        if (std::abs(mix[i]) > 0.05f) {
            ASSERT_NEAR(out[i] / mix[i], gain, 1e-5f) << time;
        }
        // It rises no faster than the release allows, but for its last thousandth of a dB, and after the burst it
        // only rises.
        if (lastFrame) {
            ASSERT_LE(gain - lastGain, static_cast<float>(i / 2 - lastFrame) / (release * Rate) + 1e-4f) << time;
        }
        if (time >= BurstEnd) {
            ASSERT_GE(gain, lastGain - 1e-6f) << time;
        }
        lastGain = gain;
        lastFrame = i / 2;
        if (time >= BurstEnd + 10 * release) {
            ASSERT_EQ(out[i], mix[i]) << time;
            ASSERT_EQ(out[i + 1], mix[i + 1]) << time;
        }
    }
    EXPECT_GT(loudest, Ceiling * 0.99f);
}

// Three effects at once over the music, in the left channel only: their sum goes twice past full scale. It comes out
// under the ceiling and reaches it, both channels lowered alike, and the gain climbs back smoothly and lets the
// music through untouched again, after a long release as after a short one.
TEST(LimiterTest, HoldsALoudSumUnderTheCeilingAndRecovers) {
    for (const float release : {0.05f, 0.2f, 1.0f}) {
        SCOPED_TRACE(release);
        ExpectLimitedAndRecovered(release);
    }
}

// What stays under the ceiling comes out as it went in, to the bit.
TEST(LimiterTest, PassesWhatStaysUnderTheCeiling) {
    const struct {
        const char* name;
        std::function<float(double)> signal;
    } cases[] = {
        {"silence", [](double) { return 0.0f; }},
        {"a tone just under the ceiling", [](double time) { return Sine(time, 440, Ceiling * 0.999f); }},
        {"a held level just under it", [](double) { return -Ceiling * 0.999f; }},
        {"a chord of quiet tones", [](double time) { return Sine(time, 60, 0.3f) + Sine(time, 2500, 0.3f); }},
    };
    for (const auto& [name, signal] : cases) {
        const std::vector<float> in = Stereo(0.5, signal, [&](double time) { return -signal(time); });
        EXPECT_EQ(Limited(in, 0.2f), in) << name;
    }
}

}  // namespace
