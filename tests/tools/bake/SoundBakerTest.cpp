/*
 * Bakes sound scripts and tunes from a temporary content folder and checks the results in two
 * ways: by playing them through the engine's audio, and by measuring level and peak from the
 * samples of the wav files. The levels to keep come from sounds/levels.txt, which the fixture
 * writes and some tests replace before they bake. The last test has no fixture and measures the
 * sounds that ship with the game against their own levels file.
 */
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "bake/SoundBaker.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "support/EngineFixture.h"

namespace {

constexpr double PeakSlack = 0.05;  // dB that the conversion to 16 bits may add

/// In dB of full scale, over every sample of every channel.
struct Level {
    double peak;
    double rms;
};

/// Measured from the samples themselves, which bake writes as 16-bit PCM after a 44-byte header.
Level LevelOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(44);
    double peak = 0, sum = 0;
    size_t count = 0;
    for (int16_t sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample); ++count) {
        // Dividing by 32768 maps the lowest sample to exactly -1, which is full scale.
        const double value = sample / 32768.0;
        peak = std::max(peak, std::abs(value));
        sum += value * value;
    }
    // The sum is of squares, so 10 times the logarithm equals 20 times that of the root. A peak of
    // half scale, 0.5, gives about -6 dB. Without samples the peak is minus infinity and the rms
    // is not a number, which fails a comparison by EXPECT_NEAR.
    return {20 * std::log10(peak), 10 * std::log10(sum / static_cast<double>(count))};
}

struct Levels {
    double musicRms = 0, peak = 0, tolerance = 0;
};

Levels ReadLevels(const std::filesystem::path& file) {
    Levels levels;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        std::istringstream words(line);
        std::string name;
        double value = 0;
        // A line that is not a name and a number is skipped, and a level the file does not name
        // stays 0.
        if (!(words >> name >> value)) continue;
        if (name == "music_rms") levels.musicRms = value;
        if (name == "peak") levels.peak = value;
        if (name == "tolerance") levels.tolerance = value;
    }
    return levels;
}

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundTest : public EngineFixture {
protected:
    SoundTest() {
        // The folder and the levels are set before the restart, so that the engine comes up with
        // them.
        options.bakedFolder = baked.Root();
        content.Write("sounds/levels.txt", "music_rms -20\npeak -3\ntolerance 1\n");
        Restart();
    }
    std::vector<std::string> Bake() { return BakeSounds(content.Root(), baked.Root()); }
    Level Baked(const std::string& name) const { return LevelOf(baked.Root() / "sounds" / (name + ".wav")); }

    const std::string tuneHeader = "X:1\n% loop: 4 beats\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    TempFolder baked;
};

TEST_F(SoundTest, BakedSoundsPlayForTheirLengthAndTunesLoopOnTheBeat) {
    // The two synth lines are layers that sound together. The second starts after 0.3 seconds of
    // silence and lasts 0.2, which makes the clip 0.5 seconds long.
    content.Write("sounds/a.sox", "[beep]\nsynth 0.2 sine 440\nsynth 0.2 sine 660 pad 0.3\n= gain -n -6\n");
    content.Write("sounds/tune.abc", tuneHeader + "CDEF|\n");
    ASSERT_THAT(Bake(), IsEmpty());
    const AudioClipPtr beep = AudioClip::Load("beep"), tune = AudioClip::Load("tune");
    EXPECT_NEAR(beep->Length(), 0.5, 1e-3);
    EXPECT_NEAR(tune->Length(), 2, 1e-3);

    AudioSource& source = Scene::Get().Create("Speaker").Add<AudioSource>();
    source.PlayOneShot(beep);
    // The second spent in pause must not count. After the resume the clip still plays at 0.4 of
    // its 0.5 seconds and has ended at 0.6.
    source.Pause();
    RunFor(1);
    source.Resume();
    RunFor(0.4);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.SetClip(tune);
    source.Play();
    // Two and a half times the tune's length, so only a looping source is still playing.
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());

    // Without its script the sound has to leave the baked folder too, and Load then gives an empty
    // pointer.
    std::filesystem::remove(content.Root() / "sounds/a.sox");
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_FALSE(AudioClip::Load("beep"));
}

// Soft and loud tunes alike come out at the loudness of levels.txt, their peaks held under its ceiling, and they
// follow it when it changes.
TEST_F(SoundTest, TunesAreBroughtToOneLoudnessUnderThePeak) {
    content.Write("sounds/soft.abc", tuneHeader + "!pp!C2E2|\n");
    content.Write("sounds/loud.abc", tuneHeader + "!fff![C,G,CEGc][C,G,CEGc][D,A,DFAd][D,A,DFAd]|\n");
    // The tunes stay the same in the second round and only levels.txt changes, so they have to be
    // baked again for that alone. The room between loudness and peak shrinks from 17 to 15 dB.
    for (const Levels& levels : {Levels{-20, -3, 1}, Levels{-27, -12, 1}}) {
        content.Write("sounds/levels.txt", fmt::format("music_rms {}\npeak {}\ntolerance {}\n", levels.musicRms,
                                                       levels.peak, levels.tolerance));
        ASSERT_THAT(Bake(), IsEmpty());
        for (const std::string name : {"soft", "loud"}) {
            const Level level = Baked(name);
            EXPECT_NEAR(level.rms, levels.musicRms, levels.tolerance) << name;
            EXPECT_LE(level.peak, levels.peak + PeakSlack) << name;
        }
    }
}

TEST_F(SoundTest, FaultsNameTheirFileAndLine) {
    // The faults are expected in the order they are returned, which is not that of the lines:
    // [hot], whose peak of -1 is above the ceiling of -3, comes before [loud], whose gain of 40
    // clips.
    content.Write("sounds/a.sox",
                  "[broken]\nsynth 0.1 sine\nsinth 0.1\n= gain -n\n[loud]\nsynth 0.1 sine\n= gain 40\n"
                  "[hot]\nsynth 0.1 sine\n= gain -n -1\n");
    content.Write("sounds/tune.abc", tuneHeader + "CDEF|\nCDE|CDEF|CDEF|\n");
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("a.sox:3: "), AllOf(HasSubstr("a.sox:10: "), HasSubstr("above the -3")),
                                    AllOf(HasSubstr("a.sox:7: "), HasSubstr("clips")), HasSubstr("tune.abc:8: ")));

    content.Write("sounds/levels.txt", "music_rms -20\npeak 2\n");
    // The broken sounds are still in the folder, but with unusable levels only the levels file is
    // reported.
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("levels.txt:1: ")));
}

// What the game ships: every tune at the loudness of levels.txt, no sound above its peak, and the loudest effects
// at that peak, so that nothing plays quieter than it was meant to.
TEST(ShippedSounds, StandAtTheirLevels) {
    const Levels levels = ReadLevels(EngineOptions::DefaultContentFolder() / "sounds/levels.txt");
    // A levels file that could not be read leaves the peak at 0, and the test stops here instead
    // of measuring against nothing.
    ASSERT_LT(levels.peak, 0);
    std::set<std::string> tunes;
    for (const auto& file : std::filesystem::recursive_directory_iterator(EngineOptions::DefaultContentFolder())) {
        if (file.path().extension() == ".abc") tunes.insert(file.path().stem());
    }
    // Starts below any real peak, so if no effect is found the last check fails.
    double loudestEffect = -std::numeric_limits<double>::infinity();
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(EngineOptions::DefaultBakedFolder() / "sounds")) {
        if (file.path().extension() != ".wav") continue;
        const std::string name = file.path().stem();
        const Level level = LevelOf(file.path());
        EXPECT_LE(level.peak, levels.peak + PeakSlack) << name;
        // A baked file counts as a tune when an .abc file of the same name exists anywhere in the
        // content; the rest are effects and are held to the peak only.
        if (tunes.contains(name)) {
            EXPECT_NEAR(level.rms, levels.musicRms, levels.tolerance) << name;
        } else {
            loudestEffect = std::max(loudestEffect, level.peak);
        }
        ++count;
    }
    // More files than tunes means that effects were measured as well.
    EXPECT_GT(count, std::ssize(tunes));
    EXPECT_GE(loudestEffect, levels.peak - levels.tolerance);
}

}  // namespace
