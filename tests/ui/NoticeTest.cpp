/*
 * Tests the notice popup: which buttons each kind shows, which callback a tap or the back key
 * runs, and whether the popup closes. Note makes callbacks that add a name to `calls`, so a test
 * can compare all that ran, in order.
 */
#include "support/ScreenFixture.h"

namespace {

using testing::ElementsAre;

constexpr eUIType Notice = eUIType::Notice;

class NoticeTest : public ScreenFixture {
protected:
    UIManager::Callback Note(std::string call) {
        // Captures the name by value, since the callback runs after Note has returned.
        return [this, call] { calls.push_back(call); };
    }

    std::vector<std::string> calls;
};

TEST_F(NoticeTest, EachButtonRunsItsCallbackAndCloses) {
    Screens().ActiveNotice("Scrap this box?", Note("ok"), Note("cancel"));
    Settle();
    Shot("notice");
    EXPECT_EQ(TextOf(Notice, "Desc"), "Scrap this box?");
    EXPECT_FALSE(IsShown(Notice, "Cash"));
    Tap(Notice, "Close");
    EXPECT_FALSE(IsOpen(Notice));

    Screens().ActiveNoticeByCashValue("Skip a day?", 1500, Note("paid"));
    Settle();
    EXPECT_EQ(TextOf(Notice, "Cash"), "1.5a");
    EXPECT_FALSE(IsShown(Notice, "Ok"));
    Tap(Notice, "Cash");

    Screens().ActiveNoticeByADS("One more key?", Note("watched"));
    Settle();
    Tap(Notice, "Ads");
    EXPECT_FALSE(IsOpen(Notice));
    // Close ran the second callback of the first notice, so "cancel" is here and "ok" is not.
    EXPECT_THAT(calls, ElementsAre("cancel", "paid", "watched"));
}

TEST_F(NoticeTest, TheBackKeyCancelsOnlyWhereThereIsACancelButton) {
    Screens().ActiveNoticeByConfirm("Saved.", Note("ok"));
    Settle();
    PressBack();
    // This notice has a single button, so the back key neither closes it nor runs "ok".
    EXPECT_TRUE(IsOpen(Notice));

    Screens().ActiveNotice("Leave?", Note("ok"), Note("cancel"));
    Settle();
    PressBack();
    EXPECT_FALSE(IsOpen(Notice));
    EXPECT_THAT(calls, ElementsAre("cancel"));
}

TEST_F(NoticeTest, ANoticeOpenedByACallbackStays) {
    // The second notice opens from within the first one's button, so the closing of the first must
    // not take it away.
    Screens().ActiveNoticeByConfirm("First", [this] { Screens().ActiveNoticeByConfirm("Second", Note("second")); });
    Settle();
    Tap(Notice, "Ok");
    EXPECT_EQ(TextOf(Notice, "Desc"), "Second");
    Tap(Notice, "Ok");
    EXPECT_FALSE(IsOpen(Notice));
    EXPECT_THAT(calls, ElementsAre("second"));
}

TEST_F(NoticeTest, NothingDisplacesAForcedUpdate) {
    Screens().ActiveNoticeByForcedUpdate("Please update.", "Update", Note("store"));
    Screens().ActiveNotice("No connection.", Note("retry"), nullptr);
    Settle();
    PressBack();
    Tap(Notice, "Ok");
    // Read after the tap on Ok: the forced update stays open even when its own button is pressed.
    EXPECT_EQ(TextOf(Notice, "Desc"), "Please update.");
    EXPECT_THAT(calls, ElementsAre("store"));
}

}  // namespace
