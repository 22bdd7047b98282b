/*
 * Tests what lies over the other screens: toasts and the tutorial overlay. The toast tests ask for
 * messages, let time pass and compare the texts on show, or hold a toast's rectangle against parts
 * of a popup. The tutorial tests open probe screens, start a chain or a single step, and press the
 * overlay's Touch node to see which probe button it reaches.
 */
#include "drive/Screens.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "framework/core/Core.h"
#include "player/tutorial/TutorialManager.h"
#include "support/TestTables.h"
#include "ui/UIFixture.h"
#include "ui/overlays/UITutorial.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr eUIType Tutorial = eUIType::Tutorial;

using ToastTest = ScreenFixture;

TEST_F(ToastTest, ThreeShowAtATimeAndThoseWaitingComeNewestFirst) {
    Screens().ShowSystemMessageByCost(eCostType::GOLD);
    RunFor(1);
    // The repeated message gets no second place: the list below holds it once. The first has a
    // second's lead over the others, so it leaves before them.
    Screens().ShowSystemMessageByCost(eCostType::GOLD);
    for (const char* text : {"2", "3", "4", "5"}) Screens().ShowSystemMessage(text);
    EXPECT_THAT(Toasts(), ElementsAre(Text("MESSAGE_05"), "2", "3"));
    Settle();
    Shot("toasts");
    RunFor(2);
    // One place has become free and 4 and 5 are waiting. The newer 5 goes first, and 4 follows
    // when the next place is free.
    EXPECT_THAT(Toasts(), ElementsAre("2", "3", "5"));
    RunFor(1);
    EXPECT_THAT(Toasts(), ElementsAre("5", "4"));
    RunFor(3.2);
    EXPECT_THAT(Toasts(), IsEmpty());
}

// A toast answers a tap on a popup, so it must leave the popup's title and buttons to be read, whatever its height.
TEST_F(ToastTest, LeavesAPopupsTitleAndButtonsInView) {
    for (const eUIType popup : {eUIType::Notice, eUIType::Option, eUIType::Attend, eUIType::Patrol}) {
        SCOPED_TRACE(EnumName(popup));
        if (popup == eUIType::Notice) {
            Screens().ActiveNoticeByConfirm("Hello");
        } else {
            Open(popup);
        }
        Screens().ShowSystemMessageByCost(eCostType::GOLD);
        Settle();

        const Rect toast = Canvas::ScreenRectOf(NodeOf(eUIType::SystemMessage, "Toast"));
        for (const std::string_view part : {"Ribbon", "Foot"}) {
            // A popup may lack one of these parts, which is then skipped.
            if (const Node* node = FindNode(Screens().Get(popup)->GetNode(), part)) {
                EXPECT_FALSE(toast.Overlaps(Canvas::ScreenRectOf(*node))) << part;
            }
        }
        Screens().Deactive(popup);
        // Gives the toast time to run out, so the next popup is measured against a new one and not
        // against a repeat.
        RunFor(4);
    }
}

class TutorialTest : public UIFixture {
protected:
    /// A chain of two steps: "Go" on the main screen, then "Go" on a popup.
    void StartChain() {
        TestTables tables;
        // Row 1 leads to row 2, whose Next_ID of 0 ends the chain. The paths are those of the
        // screens that MainA and PopupA stand for, so the probes' "Go" buttons are the targets.
        tables.Load<TutorialTableData>(R"(ID,Next_ID,ConditionType_01,Cursor,Target_Path
                                          1,2,NONE,TOUCH_01,Canvas_01/UI_Main/Go
                                          2,0,NEXT,TOUCH_02,Canvas_02/Popup_Option/Go)");
        Core::Instance().CreateMonoManager<TutorialManager>()->StartTutorial({TutorialData(1)});
        Settle();
    }
};

TEST_F(TutorialTest, AStepPressesItsButtonOnceAndShutsOffTheRest) {
    ProbeScreen& main = OpenProbe(MainA);
    StartChain();
    EXPECT_TRUE(IsShown(Tutorial, "Tap"));
    // The overlay lies over the rest of the screen, so the probe's own Close button cannot be
    // tapped.
    EXPECT_THROW(Tap(MainA, "Close"), StepFailure);
    PressBack();

    Tap(Tutorial, "Touch");
    // The step is done by now, so this tap must not press "Go" a second time.
    Tap(Tutorial, "Touch");
    EXPECT_THAT(main.keys, ElementsAre("Go"));
    EXPECT_FALSE(IsShown(Tutorial, "Tap"));
}

TEST_F(TutorialTest, TheOverlayReturnsAfterANoticeEvenOverAPopup) {
    OpenProbe(MainA);
    StartChain();
    Tap(Tutorial, "Touch");
    ProbeScreen& popup = OpenProbe(PopupA);
    Settle();

    Screens().ActiveNoticeByConfirm("Hello");
    Settle();
    // The notice shuts the overlay while it is up. Once it is confirmed, the overlay must come
    // back for step 2, whose target is on the popup.
    EXPECT_FALSE(IsOpen(Tutorial));
    Tap(eUIType::Notice, "Ok");
    EXPECT_TRUE(IsShown(Tutorial, "TapFromAbove"));

    Tap(Tutorial, "Touch");
    EXPECT_THAT(popup.keys, ElementsAre("Go"));
    EXPECT_FALSE(IsOpen(Tutorial));
    EXPECT_THAT(User().ClearTutorials(), Contains(1));
}

TEST_F(TutorialTest, AListIsScrolledToTheCellWhichTheFrameFollows) {
    ProbeScreen& main = OpenProbe(MainA);
    // The overlay is given a pointer to this row, so the row has to outlive both rounds.
    TutorialTableData step;
    step.Cursor = eTutorialCursorType::TOUCH_01;
    // The position is 1 at the top and 0 at the bottom. Wanted is the fourth of five cells, three
    // of four steps down: 1 - 3/4 = 0.25. Alone, it leaves the list at the top.
    for (const auto& [cells, position] : {std::pair("A,B,C,Wanted,E", 0.25f), std::pair("Wanted", 1.0f)}) {
        Node& list = Spawn(fmt::format(R"(
            <Use template="kit/List" size="400 360">
              <Edit path="Cells">
                <Repeat each="cell" in="{}"><Use template="kit/ItemSlot" name="$cell" size="380"/></Repeat>
              </Edit>
            </Use>)",
                                       cells),
                           main);
        Node& cell = *list.FindBelow("Wanted");
        Open(Tutorial, UITutorial::UIData{.Rect = cell, .Data = &step});
        Settle();
        Shot("tutorial");
        EXPECT_NEAR(list.Get<ScrollView>()->NormalizedPosition().y, position, 0.001);
        EXPECT_NEAR(NodeOf(Tutorial, "Target").Position().y, cell.WorldRect().Center().y, 0.1);
        list.Destroy();
    }
}

}  // namespace
