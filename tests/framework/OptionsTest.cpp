/*
 * Checks options and game constants against a settings file that the tests write themselves.
 * Publish puts constants into that file, restarts the engine and publishes what is then read,
 * while language, frame rate and stored preferences are set through the host and the store.
 * Published constants are static state, so the destructor replaces them after a test.
 */
#include "engine/host/Host.h"
#include "framework/options/LocalGameData.h"
#include "framework/options/OptionValues.h"
#include "platform/PreferenceStore.h"
#include "support/EngineFixture.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class OptionsTest : public EngineFixture {
protected:
    ~OptionsTest() override { LocalGameData::Publish({}); }

    void Publish(std::string_view constants) {
        // Doubled braces are fmt escapes: the constants "A": 1 become {"game": {"A": 1}}, all
        // starting on the file's first line.
        content.Write("settings.json", fmt::format(R"({{"game": {{{}}}}})", constants));
        Restart();
        LocalGameData::Publish(LocalGameData::FromSettings());
    }

    TempFolder data;
    PreferenceStore store{data.Root()};
};

TEST_F(OptionsTest, TheLanguageIsTheDevicesUntilAnOfferedOneIsChosen) {
    Publish(R"("UseLangs": ["English", "Portuguese", "ChineseSimplified", "ChineseTraditional"],
               "UseLangNames": ["a", "b", "c", "d"])");
    // A culture without an offered language falls back to English, and for Chinese the region
    // decides the script.
    const std::pair<const char*, const char*> cases[] = {
        {"fr-FR", "en"}, {"es-MX", "en"}, {"pt-BR", "pt"}, {"zh-CN", "zh-Hans"}, {"zh-TW", "zh-Hant"}};
    for (const auto& [culture, identifier] : cases) {
        Host::Get().SimulateCulture(culture);
        EXPECT_EQ(OptionValues::GetLanguageIdentifier(), identifier) << culture;
    }

    OptionValues::SetLang(1);
    EXPECT_EQ(OptionValues::GetCurrentGlobalLang(), SystemLanguage::Portuguese);
    // The offered languages have indices 0 to 3, so 4 is out of range; the result matches the last
    // simulated culture, zh-TW.
    OptionValues::SetLang(4);
    EXPECT_EQ(OptionValues::GetCurrentGlobalLang(), SystemLanguage::ChineseTraditional);
}

TEST_F(OptionsTest, AStartResetsTheFrameRateButNotTheSound) {
    store.SetInt("Option_Fame", 1);
    store.SetInt("Option_BGM", 0);
    Host::Get().targetFrameRate = 30;
    // Init overwrites the stored frame rate choice with 0, which gives 60, but leaves the stored 0
    // for music. The effects volume was not stored and reads as 0.4.
    OptionValues::Init();
    EXPECT_EQ(store.GetInt("Option_Fame", -1), 0);
    EXPECT_EQ(Host::Get().targetFrameRate, 60);
    EXPECT_EQ(OptionValues::BGM(), 0);
    EXPECT_FLOAT_EQ(OptionValues::SFX(), 0.4f);
}

TEST_F(OptionsTest, ABadConstantIsReportedAndKeepsItsDefault) {
    Publish(R"("StopDistance": 7, "PlayerHP": "lots", "PlayerHp": 1, "UseLangs": [],
               "DestroyTargetTweenData": {"Ease": "InBack", "Loops": 2})");
    // One bad constant does not stop the rest: StopDistance and the tween's Ease are taken
    // although their neighbours are reported.
    EXPECT_THAT(log.TakeErrors(), AllOf(HasSubstr("settings.json:1"), HasSubstr("PlayerHP"), HasSubstr("PlayerHp"),
                                        HasSubstr("UseLangs"), HasSubstr("Loops")));
    const LocalGameData& constants = LocalGameData::Value();
    EXPECT_EQ(constants.StopDistance, 7);
    EXPECT_EQ(constants.PlayerHP, 4500);
    EXPECT_EQ(constants.UseLangs.size(), 2u);
    EXPECT_EQ(constants.DestroyTargetTweenData.Ease, Ease::InBack);
}

}  // namespace
