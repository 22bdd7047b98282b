/*
 * Checks the popups tied to a day or a deadline: pass, package, event, attendance, ad offer and
 * patrol. Their state lives in the player's record and, for the event, also in the announced event
 * data, so tests write there first and then ask for the popup. A popup may close itself when its
 * record is missing or its time is up, which is why some tests use Request and look at the result
 * instead of relying on Open. Expiry is brought about by moving a start time back, shortening the
 * announced event or letting time pass.
 */
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "framework/core/Core.h"
#include "platform/Http.h"
#include "player/Lookup.h"
#include "player/clock/ServerTime.h"
#include "player/record/Records.h"
#include "player/rules/EventMissionController.h"
#include "screens/daily/UIPopupNoticeADS.h"
#include "services/MyAnalytics.h"
#include "support/BattleFixture.h"
#include "support/TestTables.h"
#include "tables/rows/ShopTables.h"

namespace {

using namespace std::chrono_literals;
using eUIType::Event, eUIType::Notice, eUIType::Patrol;

constexpr eUIType Pass = eUIType::PopupPass, Package = eUIType::PopupPackage, Offer = eUIType::ADS;
constexpr int Rally = 1, StepPackage = 5001;

class DailyScreensTest : public BattleFixture {
protected:
    void SetUp() override { EnterStage(FirstStage + 5); }

    static UserDatas& Record() { return *User().UserData; }
    // Returns a reference, so a test that assigns to it changes the announcement the game itself
    // reads.
    static EventData& Announced() { return Core::Instance().Analytics->EventData; }

    /// On its first day, with that day's goal reached.
    static void StartEvent() {
        Announced() = {.MinVersion = "0", .StartDate = "2020-01-01", .Days = 9000, .TID = Rally};
        // The order counts: the record is made from the announcement, the controller is set from
        // the record, and only then can the kills be added to a running mission.
        Record().SetEventMission(Announced());
        User().EventMissionCtr->Set(Record());
        User().EventMissionCtr->OnAddValue(eMissionType::KILL_ENEMY, 300);
    }

    static void StartPass() {
        Record().MissionPassData = std::make_shared<PassData>(AllRows<PassTableData>().front());
        Record().MissionPassData->Load();
    }
    static void StartPackage() {
        Record().ActivePopupPackage = std::make_shared<PopupPackageData>(RowOf<PackageTableData>(StepPackage));
    }

    /// For a popup that may close before it takes a tap.
    void Request(eUIType type) {
        Screens().ActiveUI(type);
        RunFor(1);
    }
};

TEST_F(DailyScreensTest, APopupWithoutItsRecordClosesAndOpensOnceThereIsOne) {
    Record().MissionPassData = nullptr;
    Record().ActivePopupPackage = nullptr;
    // With a heading and no rows, the notice table leaves the notification popup nothing to show.
    TestTables().Load<NoticeTableData>("ID");
    for (const eUIType type : {Pass, Package, eUIType::Notification}) {
        Request(type);
        EXPECT_FALSE(IsOpen(type)) << EnumName(type);
    }

    // The same popups are asked for again in the same session, so having closed once must not stop
    // them from opening now.
    StartPass();
    StartPackage();
    for (const eUIType type : {Pass, Package}) {
        Request(type);
        EXPECT_TRUE(IsOpen(type)) << EnumName(type);
        Tap(type, "Close");
    }
}

TEST_F(DailyScreensTest, ThePassAndThePackageCloseWhenTheirTimeIsUp) {
    StartPackage();
    // The start is moved back by the full timer less 30 seconds, so 30 seconds remain. With a
    // timer of 24 hours, the package appeared 23 hours, 59 minutes and 30 seconds ago. It outlives
    // the one second in Request but not the 60 that follow.
    PopupPackageData& package = *Record().ActivePopupPackage;
    package.AppearTicks = ToTicks(ServerTime::UtcNow() - std::chrono::hours(package.Table->Timer) + 30s);
    Request(Package);
    EXPECT_TRUE(IsOpen(Package));
    RunFor(60);
    EXPECT_FALSE(IsOpen(Package));

    StartPass();
    PassData& pass = *Record().MissionPassData;
    // Exactly the full timer has passed, so nothing remains, and zero time left must already count
    // as over.
    pass.ActiveTicks = ToTicks(ServerTime::UtcNow() - std::chrono::hours(pass.Table->Timer));
    Request(Pass);
    EXPECT_FALSE(IsOpen(Pass));
}

TEST_F(DailyScreensTest, ThePassListsLevelsWithAPremiumItemAndShowsThatItemAsOwned) {
    StartPass();
    PassData& pass = *Record().MissionPassData;
    pass.Level = 2;
    // Without a premium item, level 1 drops out of the list and level 2 becomes its first cell.
    // Level 2 then loses its free item, to show that a level is listed for the premium one alone.
    pass.BuyPassItems.erase(1);
    pass.FreePassItems.erase(2);
    Open(Pass);
    EXPECT_EQ(TextOf(Pass, "Cells_Level_0/Number"), "2");
    EXPECT_FALSE(IsShown(Pass, "Cells_Level_0/Free"));
    EXPECT_FALSE(IsShown(Pass, "Cells_Level_0/Bonus/Padlock"));
    EXPECT_TRUE(IsShown(Pass, "Cells_Level_0/Bonus/Dot"));
    // The next cell lies above the level reached, so its premium item is still locked.
    EXPECT_TRUE(IsShown(Pass, "Cells_Level_1/Bonus/Padlock"));
    Tap(Pass, "Cells_Level_0/Bonus");
    EXPECT_TRUE(User().IsGetPassItem(pass.BuyPassItems.at(2)));
}

TEST_F(DailyScreensTest, AnEventNeedsNoPackageRowAndSellsNothingForItsSecondItem) {
    Record().ActivePopupPackage = nullptr;
    // A heading without rows empties the package table before the event opens, so nothing in the
    // popup may depend on finding a package there.
    TestTables().Load<PackageTableData>("ID");
    StartEvent();
    Open(Event);
    EXPECT_FALSE(IsShown(Event, "Cells_Stage_0/Bonus/Dim"));
    Tap(Event, "Cells_Stage_0/Take");
    EXPECT_EQ(Record().EventMission->RewardDay, 1);
    // The reward popup is closed first, so that the next tap goes to the event.
    Screens().Deactive(eUIType::Reward);
    Settle();

    // Stage 1 is not reached yet. Its second item must explain itself in a tooltip and not lead to
    // a purchase.
    Tap(Event, "Cells_Stage_1/Bonus");
    EXPECT_TRUE(IsOpen(eUIType::ItemInfo));
    EXPECT_FALSE(IsOpen(eUIType::QuickPackage));
}

TEST_F(DailyScreensTest, AnEventThatEndsOrHasNoRecordSaysSoOnceAndCloses) {
    const auto confirmEnd = [this] {
        // Inside a lambda, a failed ASSERT leaves just the lambda, and the test goes on after the
        // call.
        ASSERT_TRUE(IsOpen(Notice));
        EXPECT_TRUE(IsOpen(Event));
        Tap(Notice, "Ok");
        // Gives the event time to raise the notice again, which would show up in the next check.
        RunFor(1);
        EXPECT_FALSE(IsOpen(Notice));
        EXPECT_FALSE(IsOpen(Event));
    };
    StartEvent();
    Open(Event);
    EXPECT_FALSE(IsOpen(Notice));
    // The start lies years back, so a length of one day puts the end in the past while the popup
    // is open.
    Announced().Days = 1;
    RunFor(1);
    confirmEnd();

    // Set drops the record of an event that is over, which gives the second case: a popup asked
    // for with no record at all.
    User().EventMissionCtr->Set(Record());
    ASSERT_FALSE(Record().EventMission);
    Request(Event);
    confirmEnd();

    // At midnight the day change drops the record in the frame in which the popup sees the end.
    StartEvent();
    const auto tomorrow = std::chrono::floor<std::chrono::days>(ServerTime::UtcNow()) + std::chrono::days(1);
    // Counts whole days from the start to the coming midnight, so the event ends at that moment. A
    // start ten days before it gives Days = 10.
    Announced().Days = static_cast<int>((tomorrow - *Announced().DataStarteDate()) / std::chrono::days(1));
    Open(Event);
    // Passes the time left in the day and one second more, so that the frames run next are the
    // first to see both the new day and the end of the event.
    engine->Idle(std::chrono::duration<double>(ServerTime::NextDayRemainTime()).count() + 1);
    RunFor(1);
    EXPECT_FALSE(Record().EventMission);
    confirmEnd();
}

TEST_F(DailyScreensTest, WithoutTheNetworkNoDayIsClaimedOrSkipped) {
    StartEvent();
    // Enough crystals are in hand that a lack of them cannot be what stops the skip.
    User().AddCostValue(eCostType::CRYSTAL, 1000);
    Http::Get().SetOffline(true);
    const std::pair<eUIType, std::string_view> taps[] = {
        {Event, "Cells_Stage_1/Skip"}, {eUIType::Attend, "Days_Day_0"}, {eUIType::Attend, "LastDay"}};
    for (const auto& [type, button] : taps) {
        Open(type);
        Tap(type, button);
        EXPECT_TRUE(IsOpen(Notice)) << button;
        // A notice with a price would be the question whether to pay, so Cash must be hidden. No
        // tooltip or reward may open either.
        EXPECT_FALSE(IsShown(Notice, "Cash") || IsOpen(eUIType::ItemInfo) || IsOpen(eUIType::Reward)) << button;
        Screens().Deactive(Notice);
        Screens().Deactive(type);
        Settle();
    }
}

TEST_F(DailyScreensTest, TheAdOfferPaysForATicketAndClosingItOnlyResumesTheBattle) {
    StartQuietBattle();
    // Adds the difference, so the count is exactly 1 whatever the record held: from 3 it adds -2.
    User().AddCostValue(eCostType::AD_SKIP, 1 - User().AdSkipCount());
    int rewards = 0;
    const auto offer = [&] {
        Play().OnStopGame(true);
        Open(Offer, NoticeADS::UIData{.OnCall = [&rewards] { ++rewards; }, .AdsName = "PATROL"});
    };
    offer();
    EXPECT_EQ(TextOf(Offer, "Tickets/Value"), "1/1");
    Shot("ad-offer");
    Tap(Offer, "UseTicket");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(User().AdSkipCount(), 0);
    EXPECT_FALSE(IsOpen(Offer));

    offer();
    // The ticket is spent, so this tap must neither pay nor close the offer, and the battle stays
    // stopped behind it.
    Tap(Offer, "UseTicket");
    EXPECT_TRUE(IsOpen(Offer));
    EXPECT_FALSE(Field().IsUpdate());
    // Leaving by the back key sets the battle going again without a second reward.
    PressBack();
    EXPECT_FALSE(IsOpen(Offer));
    EXPECT_TRUE(Field().IsUpdate());
    EXPECT_EQ(rewards, 1);
}

TEST_F(DailyScreensTest, AFullPatrolsFindsScrollToTheLastOne) {
    // The finds are numbered 0 to 23, which makes Cells_Find_23 the last.
    for (int find = 0; find < 24; ++find) Record().PatrolData->Items.emplace_back(eRewardType::GOLD, 100 + find);
    Node& popup = Open(Patrol).GetNode();
    Shot("patrol-full");
    const Rect view = Canvas::ScreenRectOf(*FindNode(popup, "Finds"));
    const auto showsLast = [&] {
        return view.Contains(Canvas::ScreenRectOf(*FindNode(popup, "Cells_Find_23")).Center());
    };
    // The last find has to start out of view, or the drags below would prove nothing.
    EXPECT_FALSE(showsLast());
    // Six drags of half the view's height cover three views in all.
    for (int drags = 0; drags < 6; ++drags) finger.Drag(view.Center(), view.Center() + Vec2(0, view.Size().y / 2));
    RunFor(1);
    EXPECT_TRUE(showsLast());
    Shot("patrol-full-end");
}

}  // namespace
