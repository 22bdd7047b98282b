/*
 * Tests how UIManager opens, covers, closes and reopens screens, with probes in place of real
 * ones. A probe notes the records it is opened with, its releases and its pressed buttons, and the
 * tests compare these with the ABB list, which holds the screens in their order and keeps covered
 * ones too. Opening and closing take time for a load and a tween, so several tests make more calls
 * before Settle lets the earlier ones finish.
 */
#include "engine/host/Display.h"
#include "engine/widgets/Label.h"
#include "support/TestTables.h"
#include "ui/UIFixture.h"
#include "ui/widgets/UIString.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using UIManagerTest = UIFixture;

TEST_F(UIManagerTest, AMainScreenCoversTheLastWhichReturnsWithoutARecord) {
    ProbeScreen& first = OpenProbe(MainA, 1);
    OpenProbe(MainB);
    EXPECT_FALSE(IsOpen(MainA));
    EXPECT_EQ(first.releases, 1);
    // The covered screen is released but keeps its place in the list, from which it returns when
    // MainB closes.
    EXPECT_THAT(Screens().ABB, ElementsAre(MainA, MainB));

    Tap(MainB, "Close");
    EXPECT_TRUE(IsOpen(MainA));
    EXPECT_FALSE(IsOpen(MainB));
    // The 0 is the return: the probe notes 0 when it is refreshed without its own kind of record.
    EXPECT_THAT(first.openings, ElementsAre(1, 0));
}

TEST_F(UIManagerTest, ACoveredScreenReturnsThoughAPopupLiesBetween) {
    OpenProbe(MainA);
    OpenProbe(PopupA);
    OpenProbe(MainB);
    PressBack();
    Settle();
    // Closing MainB must bring back both the popup and the main screen beneath it, not just the
    // last entry.
    EXPECT_TRUE(IsOpen(MainA) && IsOpen(PopupA));
    EXPECT_THAT(Screens().ABB, ElementsAre(MainA, PopupA));
}

TEST_F(UIManagerTest, PopupsPileUpAndKeepTheirPlaceWhenOpenedAgain) {
    ProbeScreen& main = OpenProbe(MainA, 1);
    ProbeScreen& popup = OpenProbe(PopupA, 1);
    OpenProbe(PopupB);
    OpenProbe(PopupA, 2);
    // Opening PopupA again hands it the second record but does not move it above PopupB.
    EXPECT_THAT(Screens().ABB, ElementsAre(MainA, PopupA, PopupB));
    EXPECT_TRUE(IsOpen(MainA) && IsOpen(PopupB));

    EXPECT_TRUE(Screens().OnABBCanvas(eCanvasType::Popup));
    Settle();
    EXPECT_FALSE(IsOpen(PopupB));
    // PopupB closed above them, yet neither of the two was refreshed for it: the popup has its own
    // two records and the main screen its one.
    EXPECT_THAT(popup.openings, ElementsAre(1, 2));
    EXPECT_THAT(main.openings, ElementsAre(1));
}

TEST_F(UIManagerTest, TheBackKeyWaitsForTheTweenAndAsksTheScreenOnce) {
    // Nothing is open, so there is nothing for the key to do.
    EXPECT_FALSE(Screens().OnABB());
    ProbeScreen& popup = OpenProbe(PopupA);
    Screens().ActiveUI(PopupA);
    // The popup is still in its tween, so the key is refused. The count of one query further down
    // shows that the screen was not asked this time.
    EXPECT_FALSE(Screens().OnABB());
    Settle();

    popup.allowsBack = false;
    // The key counts as used although the screen declines and stays open.
    EXPECT_TRUE(Screens().OnABB());
    EXPECT_EQ(popup.backQueries, 1);
    popup.allowsBack = true;
    PressBack();
    EXPECT_FALSE(IsOpen(PopupA));
    EXPECT_EQ(popup.backQueries, 2);
}

TEST_F(UIManagerTest, OpensDuringOneLoadMakeOneScreenAndKeepTheirOrder) {
    for (const eUIType type : {PopupA, PopupB}) {
        int calls = 0;
        // The load begins here, so both opens below arrive while it is running.
        Screens().Preload(type);
        Screens().ActiveUI(type, ProbeScreen::Data{.Number = 1}, [&] { ++calls; });
        Screens().ActiveUI(type, ProbeScreen::Data{.Number = 2});
        RunFor(0.5);
        EXPECT_THAT(Screens().Get<ProbeScreen>(type)->openings, ElementsAre(1, 2));
        // The callback belongs to the first open and must not run again for the second.
        EXPECT_EQ(calls, 1);
    }
    // One child for each of the two types: the second open did not build another screen.
    EXPECT_EQ(Screens().GetCanvasRect(eCanvasType::Popup)->ChildCount(), 2);
}

TEST_F(UIManagerTest, AnOpenDuringTheCloseFollowsIt) {
    ProbeScreen& popup = OpenProbe(PopupB, 1);
    popup.OnClickClose();
    // The close has begun but not finished. This open has to wait for its end, or the close would
    // shut the screen again.
    Screens().ActiveUI(PopupB, ProbeScreen::Data{.Number = 2});
    Settle();
    EXPECT_TRUE(IsOpen(PopupB));
    // One release shows that the close did run to its end before the screen opened again.
    EXPECT_EQ(popup.releases, 1);
    EXPECT_THAT(Screens().ABB, ElementsAre(PopupB));
}

TEST_F(UIManagerTest, ACloseDuringTheFirstLoadClosesTheScreenOnceItHasOpened) {
    OpenProbe(MainA);
    for (const eUIType type : {PopupA, PopupB, MainB}) {
        int calls = 0;
        Screens().ActiveUI(type, ProbeScreen::Data{.Number = 1}, [&] { ++calls; });
        // The screen does not exist yet. The open must still be served in full, with its record
        // and its callback, before the close takes effect.
        Screens().Deactive(type);
        Settle();
        EXPECT_FALSE(IsOpen(type)) << EnumName(type);
        EXPECT_THAT(Screens().Get<ProbeScreen>(type)->openings, ElementsAre(1)) << EnumName(type);
        EXPECT_EQ(calls, 1) << EnumName(type);
    }
    // MainB covered this screen while it was open, so its close had to uncover it again.
    EXPECT_TRUE(IsOpen(MainA));
    EXPECT_THAT(Screens().ABB, ElementsAre(MainA));

    // An open asked for after the close is served after it.
    Screens().AllClear();
    Screens().ActiveUI(PopupB, ProbeScreen::Data{.Number = 1});
    Screens().Deactive(PopupB);
    Screens().ActiveUI(PopupB, ProbeScreen::Data{.Number = 2});
    Settle();
    EXPECT_TRUE(IsOpen(PopupB));
    // The first record was served and closed, and the second came after it. Had the close been
    // applied last, the screen would be shut.
    EXPECT_THAT(Screens().Get<ProbeScreen>(PopupB)->openings, ElementsAre(1, 2));
}

TEST_F(UIManagerTest, ACloseFollowsEveryOpenAskedForBeforeIt) {
    for (const eUIType type : {PopupA, PopupB, MainB}) {
        // The second open waits for the load, and then for the tween of the first.
        Screens().ActiveUI(type, ProbeScreen::Data{.Number = 1});
        Screens().ActiveUI(type, ProbeScreen::Data{.Number = 2});
        Screens().Deactive(type);
        Settle();
        EXPECT_FALSE(IsOpen(type)) << EnumName(type);
        ProbeScreen& screen = *Screens().Get<ProbeScreen>(type);
        EXPECT_THAT(screen.openings, ElementsAre(1, 2)) << EnumName(type);

        // This one waits for the close tween.
        OpenProbe(type, 3).OnClickClose();
        Screens().ActiveUI(type, ProbeScreen::Data{.Number = 4});
        Screens().Deactive(type);
        Settle();
        EXPECT_FALSE(IsOpen(type)) << EnumName(type);
        // The fourth record was delivered between the two closes, so no open was dropped even
        // though the screen ends up shut.
        EXPECT_THAT(screen.openings, ElementsAre(1, 2, 3, 4)) << EnumName(type);
    }
    EXPECT_THAT(Screens().ABB, IsEmpty());
}

TEST_F(UIManagerTest, AScreenThatCannotBeLoadedIsReportedAndStaysShut) {
    // This type is refused at once, and its error can be read without running a frame. Broken has
    // a screen file and fails only in its load, so it needs Settle. Neither callback may run.
    Screens().ActiveUI(eUIType::Max, {}, [] { FAIL(); });
    EXPECT_THAT(log.TakeErrors(), HasSubstr("unDefined type Error Max"));
    Screens().ActiveUI(Broken, {}, [] { FAIL(); });
    Settle();
    EXPECT_THAT(log.TakeErrors(), HasSubstr("Popup_Gun"));
    // A failed load must leave neither a half-made screen nor a mark that it is still loading.
    EXPECT_FALSE(Screens().Get(Broken) || Screens().IsLoading(Broken));
    EXPECT_THAT(Screens().ABB, IsEmpty());
}

TEST_F(UIManagerTest, ASceneChangeFromAButtonClearsScreensAndPendingOpensButNotToasts) {
    // A handle and not a reference, because the screen is destroyed during the test and the handle
    // can tell.
    const Handle<ProbeScreen> main = OpenProbe(MainA);
    // The probe notes its key after this callback returns, so the screen has to last until the
    // click is over, although AllClear is called in the middle of it.
    main->onClick = [] {
        Screens().ActiveUI(PopupA);
        Screens().ActiveUI(PopupB);
        Screens().ShowSystemMessage("Still here");
        Screens().AllClear();
    };
    Tap(MainA, "Go");
    EXPECT_FALSE(main);
    EXPECT_THAT(OpenScreens(), ElementsAre(eUIType::SystemMessage));
    EXPECT_EQ(Screens().GetCanvasRect(eCanvasType::Popup)->ChildCount(), 0);
    EXPECT_THAT(Screens().ABB, IsEmpty());
    EXPECT_THAT(Toasts(), ElementsAre("Still here"));

    // A leftover open of PopupB carried no record and would have put a 0 before the 3.
    EXPECT_THAT(OpenProbe(PopupB, 3).openings, ElementsAre(3));
}

TEST_F(UIManagerTest, AClosingScreenTakesNoTaps) {
    ProbeScreen& popup = OpenProbe(PopupA);
    popup.OnClickClose();
    // The tap comes during the closing tween. The popup still counts as open afterwards, so the
    // tap was ignored and did not merely come too late.
    finger.Tap(NodeOf(PopupA, "Go"));
    EXPECT_TRUE(IsOpen(PopupA));
    EXPECT_THAT(popup.keys, IsEmpty());
}

TEST_F(UIManagerTest, AClosedPopupsPagesLeaveTheGpuWithTheFirstFrameThatDoesNotDrawThem) {
    // Every frame of the close is drawn, those of its closing tween too.
    const auto close = [&](eUIType type) {
        Screens().Get(type)->OnClickClose();
        DrawUntil([type] { return !IsOpen(type); });
        // The first frame without the popup, whose count must already be down again.
        return DrawFrames(1);
    };
    Spawn(R"(<Image Sprite="Common/Lock" size="100"/>)", OpenProbe(MainA));
    const int beneath = DrawFrames(2);
    Spawn(
        R"(<Node><Image name="A" Sprite="Item/grade_00" size="100"/><Image name="B" Sprite="Effects/Glow" size="100"/></Node>)",
        OpenProbe(PopupA));
    // The popup's two pictures add two pages to those of the main screen.
    ASSERT_EQ(DrawFrames(2), beneath + 2);

    EXPECT_EQ(close(PopupA), beneath);
    // A popup that stays up keeps its pages when another closes over it.
    OpenProbe(PopupA);
    Spawn(R"(<Image Sprite="Shop/Banner_Starter" size="100"/>)", OpenProbe(PopupB));
    ASSERT_EQ(DrawFrames(2), beneath + 3);
    // PopupA is up again with its two pages and PopupB had added a third. Only that third one may
    // go.
    EXPECT_EQ(close(PopupB), beneath + 2);
}

TEST_F(UIManagerTest, FollowsTheLanguageAndTheSizeOfTheView) {
    TestTables tables;
    // The two texts use the parameters in opposite order, so the result shows which of them was
    // read.
    tables.LoadTexts("HELLO,{0} greets {1}\nSALUT,{1} salue {0}");
    const Node& label = Spawn(R"(<Label><UIString Key="HELLO" Params="Gus, Pip"/></Label>)", OpenProbe(PopupA));
    // The popup is closed before the texts are checked, so a label on a closed screen must follow
    // the language too.
    Tap(PopupA, "Close");
    EXPECT_EQ(label.Get<Label>()->Text(), "Gus greets Pip");

    label.Get<UIString>()->Key = "SALUT";
    Screens().ChangeLanguage();
    EXPECT_EQ(label.Get<Label>()->Text(), "Pip salue Gus");

    Display::Get().SetWindowSize({450, 900});
    RunFrames();
    EXPECT_EQ(Screens().NowScreen, Vec2(450, 900));
}

}  // namespace
