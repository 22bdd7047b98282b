#include "bake/SoundBaker.h"
#include "engine/audio/Audio.h"
#include "support/EngineFixture.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundTest : public EngineFixture {
protected:
    SoundTest() {
        options.bakedFolder = baked.Root();
        Restart();
    }
    std::vector<std::string> Bake() { return BakeSounds(content.Root(), baked.Root()); }

    const std::string tuneHeader = "X:1\n% loop: 4 beats\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    TempFolder baked;
};

TEST_F(SoundTest, BakedSoundsPlayForTheirLengthAndTunesLoopOnTheBeat) {
    content.Write("sounds/a.sox", "[beep]\nsynth 0.2 sine 440\nsynth 0.2 sine 660 pad 0.3\n= gain -n -6\n");
    content.Write("sounds/tune.abc", tuneHeader + "CDEF|\n");
    ASSERT_THAT(Bake(), IsEmpty());
    const AudioClipPtr beep = AudioClip::Load("beep"), tune = AudioClip::Load("tune");
    EXPECT_NEAR(beep->Length(), 0.5, 1e-3);
    EXPECT_NEAR(tune->Length(), 2, 1e-3);

    AudioSource& source = Scene::Get().Create("Speaker").Add<AudioSource>();
    source.PlayOneShot(beep);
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
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());

    std::filesystem::remove(content.Root() / "sounds/a.sox");
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_FALSE(AudioClip::Load("beep"));
}

TEST_F(SoundTest, FaultsNameTheirFileAndLine) {
    content.Write("sounds/a.sox",
                  "[broken]\nsynth 0.1 sine\nsinth 0.1\n= gain -n\n[loud]\nsynth 0.1 sine\n= gain 40\n");
    content.Write("sounds/tune.abc", tuneHeader + "CDEF|\nCDE|CDEF|CDEF|\n");
    EXPECT_THAT(Bake(), ElementsAre(HasSubstr("a.sox:3: "), AllOf(HasSubstr("a.sox:7: "), HasSubstr("clips")),
                                    HasSubstr("tune.abc:8: ")));
}

}  // namespace
