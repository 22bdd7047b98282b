#include "engine/host/Display.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "framework/options/OptionValues.h"
#include "framework/scenes/SceneLoadManager.h"
#include "support/ScreenFixture.h"

namespace {

using StartScreensTest = ScreenFixture;

TEST_F(StartScreensTest, TheTitleHasALogoForKoreanAndClosesOnTheBackKey) {
    for (const auto& [language, logo] :
         {std::pair(SystemLanguage::Korean, "BI_Kor"), {SystemLanguage::German, "BI_En"}}) {
        OptionValues::SetLang(OptionValues::GetGlobalLangNum(language));
        Screens().AllClear();
        EXPECT_EQ(FindNode(Open(eUIType::Title).GetNode(), "Logo")->Get<Image>()->GetSprite()->name, logo);
    }
    PressBack();
    EXPECT_FALSE(IsOpen(eUIType::Title));
}

TEST_F(StartScreensTest, ATapEndsAPagesAnimationBeforeItTurnsThePage) {
    UIMono& intro = Open(eUIType::Intro);
    for (int page = 1; page <= 4; ++page) {
        intro.OnClick("NEXT");
        EXPECT_TRUE(IsShown(eUIType::Intro, fmt::format("Page{}", page)));
        EXPECT_FALSE(SceneLoadManager::Instance().IsChangeScene);
        intro.OnClick("NEXT");
    }
    EXPECT_TRUE(SceneLoadManager::Instance().IsChangeScene);
    EXPECT_FALSE(IsOpen(eUIType::Intro));
}

TEST_F(StartScreensTest, TheSupportButtonSlidesInFourSecondsAfterEachOpening) {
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

}  // namespace
