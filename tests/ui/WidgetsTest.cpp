/*
 * Drives interface widgets on the fixture's probe screen: a test spawns markup, taps or holds
 * nodes, lets time run, and then reads the keys that the screen collected or which nodes are
 * shown. Several tests also write to the user's record, because gates and red dots depend on it. A
 * red dot looks again when its kind is announced through the observer manager, so those tests
 * change the record first and announce afterwards. The last test needs no widget and asks the
 * static red-dot check directly.
 */
#include "engine/time/Time.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/Utility.h"
#include "player/record/Records.h"
#include "support/TestTables.h"
#include "tables/rows/GuideTables.h"
#include "ui/UIFixture.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIReddot.h"
#include "ui/widgets/UITap.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using WidgetsTest = UIFixture;

TEST_F(WidgetsTest, AButtonReportsItsKeyAndIgnoresATapThatComesTooSoon) {
    ProbeScreen& screen = OpenProbe(MainA);
    Node& button = Spawn(R"(<UIButton size="200" Key="Buy"/>)", screen);
    // Each pause follows a tap, so the taps come at about 0, 0.1 and 0.35 seconds. The middle one
    // is too close to the first, and two keys arrive. The last pause leaves time for the scale to
    // return to 1.
    for (const double pause : {0.1, 0.25, 0.3}) {
        finger.Tap(button);
        RunFor(pause);
    }
    EXPECT_THAT(screen.keys, ElementsAre("Buy", "Buy"));
    EXPECT_EQ(button.LocalScale(), Vec2(1));
}

TEST_F(WidgetsTest, AnAdButtonOffersItsPlacementFirst) {
    ProbeScreen& screen = OpenProbe(MainA);
    Node& button = Spawn(R"(<Use template="kit/AdButton" name="x2" ads="SHOW_ADS"/>)", screen);
    // The offer is seen through the log, so diagnostics are on just for the tap.
    Log::SetDiagnostics(true);
    Tap(button);
    Log::SetDiagnostics(false);
    EXPECT_THAT(log.TakeOtherLines(), HasSubstr("Ad offer x2"));
    EXPECT_THAT(screen.keys, ElementsAre("x2"));
}

TEST_F(WidgetsTest, AHeldButtonRepeatsEverFasterAndStartsSlowAgain) {
    Node& button = Spawn(R"(<UIButton size="200" UseLongClick="true"/>)", OpenProbe(MainA));
    int repeats = 0;
    button.Get<UIButton>()->OnLongClick.Add(button, [&] { ++repeats; });
    // Counts the repeats of one press. The exchange sets the counter back to zero, so no call
    // inherits repeats from the one before.
    const auto repeatsIn = [&](float seconds) {
        finger.Hold(finger.Reach(button), seconds);
        Settle();
        return std::exchange(repeats, 0);
    };
    // The three holds belong together. Nothing comes within 0.4 s, and 1.05 s gives 6 repeats,
    // which is about 9 a second after the wait. At that pace 4.4 s would give some 37, so 50
    // proves that the pace grows, and the 6 after a long hold proves that it starts again from
    // slow.
    EXPECT_NEAR(repeatsIn(4.4f), 50, 1);
    EXPECT_EQ(repeatsIn(0.4f), 0);
    EXPECT_EQ(repeatsIn(1.05f), 6);
}

TEST_F(WidgetsTest, AButtonCanWakeAfterAWait) {
    ProbeScreen& screen = OpenProbe(MainA);
    Node& button = Spawn(R"(<UIButton name="Skip" size="200" AdsType="ACTIVATE_AFTER"/>)", screen);
    // This tap falls within the wait and must report nothing; the single key expected below
    // belongs to the second tap.
    Tap(button);
    RunFor(2);
    Tap(button);
    EXPECT_THAT(screen.keys, ElementsAre("Skip"));
}

TEST_F(WidgetsTest, TabsTakeTheirIdsReportOnceAndWrapAround) {
    ProbeScreen& screen = OpenProbe(MainA);
    auto& tabs = *Spawn(R"(
        <RowLayout size="900 110">
          <UITapGroup Chileds="A, B, C, D"/>
          <Repeat each="tab" in="A,B,C,D"><Use template="kit/Tab" name="$tab"/></Repeat>
        </RowLayout>)",
                        screen)
                      .Get<UITapGroup>();
    EXPECT_EQ(tabs.NextID(), UITapGroup::NoTap);

    std::vector<int> tapped;
    const auto note = [&](int id) { tapped.push_back(id); };
    // Three ids for four tabs: A, B and C take 5, 6 and 7 in order, and D, left without one, is
    // hidden. The last argument makes 5, and so A, the active tab.
    tabs.Init(note, {5, 6, 7}, 5);
    EXPECT_FALSE(IsShown(MainA, "D"));
    EXPECT_TRUE(IsShown(MainA, "A/On") && IsShown(MainA, "B/Off"));

    // The same callback is given a second time, yet the tap on B is noted once: a new Init
    // replaces the earlier listener instead of adding to it. Neither Init reports its starting
    // tab.
    tabs.Init(note, {5, 6, 7, 8}, 8);
    Settle();
    Tap(MainA, "B");
    EXPECT_THAT(tapped, ElementsAre(6));
    EXPECT_THAT(screen.keys, IsEmpty());
    // The active tab is still 8, so the next id wraps round to 5. Had the tap on B made it active,
    // the answer would be 7: a tap only reports, and SetActiveTaps makes the change.
    EXPECT_EQ(tabs.NextID(), 5);
    tabs.SetActiveTaps(5);
    EXPECT_EQ(tabs.PrevID(), 8);
}

TEST_F(WidgetsTest, ALockSaysWhatIsMissingUntilItsContentIsReached) {
    TestTables tables;
    // SHOP and PASS need the same stage but differ in how they show that they are closed: one with
    // a lock, the other by hiding.
    tables.Load<UnlockTableData>(
        "ID,ContentType,NeedStage,UnlockType\n1,SHOP,3,LOCK\n2,PASS,3,HIDE\n3,AD_REMOVE,0,HIDE");
    ProbeScreen& screen = OpenProbe(MainA);
    Spawn(R"(
        <ColumnLayout>
          <Repeat each="content" in="SHOP,PASS,AD_REMOVE">
            <UIUnlock name="$content" size="200" ContentType="$content" LockObj="Lock" HideObj="Door">
              <UIButton name="Door" anchor="fill"/>
              <Use template="kit/Lock"/>
            </UIUnlock>
          </Repeat>
          <UIUnlock edit="AD_REMOVE" IsADS="true"/>
        </ColumnLayout>)",
          screen);
    Settle();
    EXPECT_FALSE(IsShown(MainA, "PASS/Door") || IsShown(MainA, "PASS/Lock"));
    Tap(MainA, "SHOP/Lock");
    // The row needs stage 3, while the message names stage 2, the one before it.
    EXPECT_THAT(Toasts(), ElementsAre(HasSubstr("stage 2")));
    EXPECT_THAT(screen.keys, IsEmpty());

    User().StageInfo()->RealStageClearCount = 3;
    // The screen is closed and opened again before the new count is checked. The widgets are not
    // spawned a second time, so they live through the closing.
    Tap(MainA, "Close");
    OpenProbe(MainA);
    EXPECT_TRUE(IsShown(MainA, "PASS/Door"));
    // AD_REMOVE needs stage 0 and still shows no door; it is the one of the three that has IsADS.
    EXPECT_FALSE(IsShown(MainA, "SHOP/Lock") || IsShown(MainA, "AD_REMOVE/Door"));
}

TEST_F(WidgetsTest, ARedDotChecksAgainOnlyForItsKindsAndObeysItsGate) {
    const auto announce = [](eRedDotType kind) {
        ObserverManager::Instance().OnEvent<eObserverType::Update_RedDot>(kind);
    };
    // A reference into the record, so later changes to it reach the user's purse without any
    // announcement.
    float& gear = User().UserData->OwnCost[eCostType::GEAR];
    // One short of the first level's price, so the increment below reaches it exactly: having just
    // enough must count.
    gear = Utility::CalGunNeedGear(1) - 1.0f;
    Spawn(R"(
        <Node>
          <Use template="kit/RedDot" name="Open" types="LIMITED_PACKAGE, GUN_LVUP"/>
          <Use template="kit/RedDot" name="Gated" types="GUN_LVUP" contents="PASS"/>
        </Node>)",
          OpenProbe(MainA));

    ++gear;
    // The gear suffices by now, but neither dot lists SHOP, so the stale state has to stay.
    announce(eRedDotType::SHOP);
    EXPECT_FALSE(IsShown(MainA, "Open/Dot"));
    announce(eRedDotType::GUN_LVUP);
    EXPECT_TRUE(IsShown(MainA, "Open/Dot"));
    EXPECT_FALSE(IsShown(MainA, "Gated/Dot"));

    User().StageInfo()->RealStageClearCount = 50;
    announce(eRedDotType::GUN_LVUP);
    EXPECT_TRUE(IsShown(MainA, "Gated/Dot"));

    // At the highest level there is nothing left to buy, and no amount of gear may light the dot.
    User().UserData->GunLevel = TableManager::Instance().GetValueInt("Gun_MaxLv");
    gear = 1e9f;
    announce(eRedDotType::GUN_LVUP);
    EXPECT_FALSE(IsShown(MainA, "Open/Dot"));
}

TEST_F(WidgetsTest, RedDotsFollowTheRecord) {
    UserDatas& record = *User().UserData;
    // Checks that the kind is dark before the change, so that the change alone can have lit it.
    // All changes pile up on one record, so a new step must not light a kind that is tested
    // further down.
    const auto expectLitBy = [](eRedDotType kind, const std::function<void()>& change) {
        EXPECT_FALSE(UIReddot::IsRedDot(kind)) << EnumName(kind);
        change();
        EXPECT_TRUE(UIReddot::IsRedDot(kind)) << EnumName(kind);
    };

    // The weapon has its copies from the start and the purse is emptied, which leaves the
    // currencies as the only thing missing.
    record.OwnWeapons.front()->StackCount = 1000;
    record.OwnCost.clear();
    expectLitBy(eRedDotType::WEAPON_LVUP, [&] {
        record.OwnCost = {{eCostType::GEAR, 1e6}, {eCostType::CRYSTAL, 1e6}};
    });
    expectLitBy(eRedDotType::BOSS, [&] { record.OwnCost[eCostType::CASH_BOSS_KEY] = 1; });
    expectLitBy(eRedDotType::SURVIVOR_LVUP, [&] { record.OwnUnits.front()->StackCount = 1000; });
    expectLitBy(eRedDotType::ATTEND, [&] { record.StageInfo->RealStageClearCount = 50; });

    // The premium track is everyone's, without a purchase.
    record.UnlockMissionPass();
    PassData& pass = *User().MissionPassData();
    // With both rewards marked as taken the dot is dark. The last entry is the premium one, so
    // removing it leaves just that reward to collect.
    pass.GetTIDs = {pass.FreePassItems.at(1)->ID, pass.BuyPassItems.at(1)->ID};
    expectLitBy(eRedDotType::PASS, [&] { pass.GetTIDs.pop_back(); });

    const auto* gift = TableManager::Instance().GetSearchTable<CurrencyTableData>(
        [](const CurrencyTableData& row) { return row.Need_Type == eCostType::FREE; });
    // Buying the free item first turns the dot off; setting its count back to 0 offers it again.
    User().BuyCurrencyItem(gift);
    expectLitBy(eRedDotType::SHOP, [&] { User().GetBuyProductData(gift->ID)->BuyCount = 0; });
}

}  // namespace
