/*
 * Checks the volume of effects, the choice of voice lines by language, and the fading of music.
 * The fixture loads the sounds and then notes each clip that starts with its volume at that
 * moment, so a test sees what was started, in which order and how loud. Music always starts at
 * volume 0 and is faded in, hence its "@0.00" entries; its later level is read from the source on
 * the manager's node.
 */
#include "engine/scene/Node.h"
#include "framework/options/OptionValues.h"
#include "framework/sound/GameSoundManager.h"
#include "support/GameFixture.h"

namespace {

using testing::HasSubstr;

class GameSoundManagerTest : public GameFixture {
protected:
    GameSoundManagerTest() {
        StartManagers();
        Routines::Start(owner, AssetBundle::LoadAssetLabel(eAssetBundlePathType::Common, "sounds"));
        // The sounds have to be loaded before a test plays one, and a label load takes frames to
        // finish.
        RunFrames(2);
        Audio::Get().started.Add(owner, [this](const AudioClip& clip, float volume) {
            started += fmt::format("{}@{:.2f} ", clip.Name(), volume);
        });
    }

    static GameSoundManager& Sound() { return GameSoundManager::Instance(); }
    static AudioSource& Music() { return *Sound().GetNode().Get<AudioSource>(); }
    std::string Started() { return std::exchange(started, {}); }

    Object owner;
    std::string started;
};

TEST_F(GameSoundManagerTest, AnEffectPlaysOnceWithinATenthOfASecond) {
    // Below full volume, so that the one-shots are seen to scale with it.
    OptionValues::SetSFXSound(40);
    Sound().SetSFXVolume();
    const float sfx = OptionValues::SFX();
    ASSERT_LT(sfx, 1);
    Sound().Play2D("boom");
    Sound().Play2D("hit_car", 0);
    RunFrames(5);
    // Five frames at about sixty a second are some 0.08 seconds, so this repeat is dropped. Two
    // more frames pass the tenth of a second, and the next one plays.
    Sound().Play2D("boom");
    EXPECT_EQ(Started(), fmt::format("boom@{:.2f} hit_car@{:.2f} ", sfx, 0.1f * sfx));

    RunFrames(2);
    Sound().Play2D("boom");
    OptionValues::SetIsSFXSound(false);
    Sound().SetSFXVolume();
    Sound().Play2D(eSoundType::ui_Reward);
    EXPECT_EQ(Started(), fmt::format("boom@{:.2f} ", sfx));
}

// The sounds are baked at the levels that the player should hear, so the full levels of the options play them so.
TEST_F(GameSoundManagerTest, AtFullLevelsSoundsPlayAsBaked) {
    Sound().Play2D("boom");
    Sound().PlayBGM("lobby_bgm_01");
    RunFor(1);
    EXPECT_EQ(Started(), "boom@1.00 lobby_bgm_01@0.00 ");
    EXPECT_FLOAT_EQ(Music().Volume(), 1);
}

TEST_F(GameSoundManagerTest, AVoiceLineIsLookedUpInThePlayersLanguage) {
    // There is no clip "hi", so the logged error shows which name was looked up. Thai gets the
    // English line.
    for (const auto& [language, name] :
         {std::pair(SystemLanguage::Korean, "hi_KOR"), {SystemLanguage::Thai, "hi_EN"}}) {
        OptionValues::SetLang(OptionValues::GetGlobalLangNum(language));
        Sound().Play2DCharSound("hi");
        EXPECT_THAT(log.TakeErrors(), HasSubstr(fmt::format("can not found sound error! {}", name)));
    }
    // Here the clip plays under the plain name, without a language suffix.
    Sound().Play2DCharSound("Public_roxy_hello");
    EXPECT_THAT(Started(), HasSubstr("Public_roxy_hello@"));
}

TEST_F(GameSoundManagerTest, MusicFadesOutAndInAndTheLastRequestWins) {
    const float full = OptionValues::BGM();
    Sound().PlayBGM("lobby_bgm_01");
    RunFor(1);
    Sound().PlayBGM("lobby_bgm_02");
    RunFor(0.25);
    // A quarter of a second is about halfway through the fade-out, so the old track is at half
    // volume and the new one has not started.
    EXPECT_NEAR(Music().Volume(), full / 2, full * 0.075f);

    Sound().PlayBGM("lobby_bgm_01");
    RunFor(2);
    // Asking for the first track again during its fade-out brings its volume back without a
    // restart, and the second track is never heard.
    EXPECT_EQ(Started(), "lobby_bgm_01@0.00 ");
    EXPECT_FLOAT_EQ(Music().Volume(), full);

    Sound().PlayBGM("battle_bgm_01");
    RunFor(1.1);
    EXPECT_EQ(Started(), "battle_bgm_01@0.00 ");
    EXPECT_FLOAT_EQ(Music().Volume(), full);
}

TEST_F(GameSoundManagerTest, MutedMusicIsRememberedEvenInTheMiddleOfAFade) {
    Sound().PlayBGM("lobby_bgm_01");
    RunFor(1);
    Sound().PlayBGM("lobby_bgm_02");
    // The mute falls into the fade between two tracks. The fade must not start the second one
    // afterwards.
    Sound().SetBGMVolume(0);
    RunFor(2);
    EXPECT_FALSE(Music().IsPlaying());

    // Requested while muted, this track starts only once the volume is raised, and then fades in
    // to the new level of 0.3.
    Sound().PlayBGM("battle_bgm_01");
    Sound().SetBGMVolume(0.3f);
    RunFor(1);
    EXPECT_EQ(Started(), "lobby_bgm_01@0.00 battle_bgm_01@0.00 ");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.3f);
}

}  // namespace
