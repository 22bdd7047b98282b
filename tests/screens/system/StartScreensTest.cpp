/*
 * Checks the screens shown around the start of the game: the title, the intro and the loading
 * screens, along with the support buttons. Support addresses come from a settings file, which has
 * to be written before StartScreens for the screens to see it.
 */
#include "engine/host/Display.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "framework/options/OptionValues.h"
#include "framework/scenes/SceneLoadManager.h"
#include "support/ScreenFixture.h"

namespace {

using StartScreensTest = ScreenFixture;

constexpr std::string_view SupportAddress = "help@scrapline.example";

TEST_F(StartScreensTest, TheTitleHasALogoForKoreanAndClosesOnTheBackKey) {
    for (const auto& [language, logo] :
         {std::pair(SystemLanguage::Korean, "BI_Kor"), {SystemLanguage::German, "BI_En"}}) {
        OptionValues::SetLang(OptionValues::GetGlobalLangNum(language));
        // The title is built anew for each language, since the logo is chosen when it opens.
        // German stands for the languages other than Korean.
        Screens().AllClear();
        EXPECT_EQ(FindNode(Open(eUIType::Title).GetNode(), "Logo")->Get<Image>()->GetSprite()->name, logo);
    }
    PressBack();
    EXPECT_FALSE(IsOpen(eUIType::Title));
}

TEST_F(StartScreensTest, ATapEndsAPagesAnimationBeforeItTurnsThePage) {
    UIMono& intro = Open(eUIType::Intro);
    for (int page = 1; page <= 4; ++page) {
        // The first click only completes the animation, so the page is still shown; the second
        // turns it. On page 4 the second click closes the intro and starts the change of scene.
        intro.OnClick("NEXT");
        EXPECT_TRUE(IsShown(eUIType::Intro, fmt::format("Page{}", page)));
        EXPECT_FALSE(SceneLoadManager::Instance().IsChangeScene);
        intro.OnClick("NEXT");
    }
    EXPECT_TRUE(SceneLoadManager::Instance().IsChangeScene);
    EXPECT_FALSE(IsOpen(eUIType::Intro));
}

TEST_F(StartScreensTest, TheSupportButtonSlidesInFourSecondsAfterEachOpening) {
    data.Write("settings.json", fmt::format(R"({{"support_addresses": "{}"}})", SupportAddress));
    StartScreens();
    // Loading comes twice to show that a second opening starts the wait again. The button is still
    // past the right edge after 3 seconds and inside it after 4.5.
    for (const eUIType type : {eUIType::Loading, eUIType::LoadingNext, eUIType::LoadingData, eUIType::Loading}) {
        const UIMono& screen = Open(type);
        const auto rightEdge = [&] { return Canvas::ScreenRectOf(*FindNode(screen.GetNode(), "Support")).max.x; };
        EXPECT_EQ(screen.UIType(), type);
        RunFor(3);
        EXPECT_GT(rightEdge(), Display::Size().x);
        RunFor(1.5);
        EXPECT_LE(rightEdge(), Display::Size().x);
        Shot(EnumName(type));
        Screens().Deactive(type);
    }
}

TEST_F(StartScreensTest, TheButtonsThatWriteToSupportShowOnlyWithAnAddress) {
    for (const std::string_view address : {std::string_view(), SupportAddress}) {
        // Doubled braces are how fmt writes a single one, so the file holds plain JSON.
        data.Write("settings.json", fmt::format(R"({{"support_addresses": "{}"}})", address));
        StartScreens();
        for (const auto& [type, button] : {std::pair(eUIType::LoadingData, "Support"), {eUIType::Option, "Email"}}) {
            Open(type);
            EXPECT_EQ(IsShown(type, button), !address.empty()) << EnumName(type) << " with '" << address << "'";
        }
    }
}

}  // namespace
