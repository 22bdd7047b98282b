/*
 * Drives the lobby through taps, drags, the back key and posted input, and checks what its nodes
 * show. A test enters a stage or a boss fight first; those that need locked tabs, the mission or
 * the offers then reopen the lobby as an advanced player. Values written straight into the records
 * reach the page only after RefreshCurrentUI or a raised observer event, so a test does one of
 * these before it reads a text. Waits are simulated with RunFor, and countdowns are checked
 * against the time run so far.
 */
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Canvas.h"
#include "framework/core/Core.h"
#include "framework/events/ObserverManager.h"
#include "framework/options/LocalGameData.h"
#include "player/Lookup.h"
#include "player/clock/ServerTime.h"
#include "player/record/BattlePlayData.h"
#include "player/record/MissionRecords.h"
#include "player/record/ShopRecords.h"
#include "player/record/UserDatas.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/StageInfoData.h"
#include "screens/lobby/UILobby.h"
#include "screens/lobby/UILobby_BattleReady.h"
#include "services/MyAnalytics.h"
#include "support/BattleFixture.h"
#include "support/TestTables.h"
#include "units/car/BoxObject.h"

using namespace std::chrono_literals;

namespace {

constexpr eUIType Main = eUIType::Lobby;

class LobbyTest : public BattleFixture {
protected:
    static UILobby& TheLobby() { return *Screens().Get<UILobby>(); }
    static UserDatas& Record() { return *User().UserData; }

    /// Opens the lobby afresh for a player who has come far enough for everything in it.
    void UnlockEverything() {
        // The count has to be in place before the lobby opens, because the opening decides what is
        // unlocked. The node is switched off in between, as opening a lobby that is already
        // showing keeps its state, such as the current tab.
        User().StageInfo()->RealStageClearCount = 6;
        TheLobby().GetNode().SetActive(false);
        Open(Main);
    }
    /// The same, and closes the popups that the lobby offers such a player, which would stand in the way of taps.
    void UnlockEverythingAndLook() {
        UnlockEverything();
        User().OpenPopups();
        Settle();
        // Each turn gives the current popup 1.5 seconds to finish opening before the back key
        // closes it. The bound of ten keeps a popup that will not close from hanging the run.
        for (int i = 0; i < 10 && Screens().GetCurUI() != &TheLobby(); ++i) {
            RunFor(1.5);
            PressBack();
        }
        // A fatal assertion returns from this helper only, so the calling test still runs on after
        // a failure here.
        ASSERT_EQ(Screens().GetCurUI(), &TheLobby());
    }
};

TEST_F(LobbyTest, TheBackKeyUndoesTheMenuThenTheTabThenOpensTheOptions) {
    EnterStage();
    Tap(Main, "TabSurvivor/Lock");
    EXPECT_EQ(TheLobby().CurrentTab(), ePartsType::BATTLE);

    UnlockEverything();
    Tap(Main, "TabSurvivor");
    EXPECT_FALSE(IsShown(Main, "BattlePage"));
    Open(Main);
    EXPECT_TRUE(IsShown(Main, "SurvivorPage")) << "without a record it keeps its tab";

    // From here three presses of the back key each undo one layer: the menu closes and the
    // survivor tab stays, then the battle tab returns, then the options open over a lobby that
    // remains open.
    TheLobby().OnClick("OpenMenu");
    Settle();
    PressBack();
    EXPECT_FALSE(IsShown(Main, "CloseMenu"));
    EXPECT_EQ(TheLobby().CurrentTab(), ePartsType::SURVIVOR);
    PressBack();
    EXPECT_TRUE(IsShown(Main, "BattlePage"));
    EXPECT_FALSE(IsShown(Main, "SurvivorPage"));
    PressBack();
    EXPECT_TRUE(IsOpen(eUIType::Option));
    EXPECT_TRUE(IsOpen(Main));
}

TEST_F(LobbyTest, PricesDimWithTheGoldExceptAtTheTopEnergyLevel) {
    EnterStage();
    EXPECT_TRUE(IsShown(Main, "AddBox/Dim") && IsShown(Main, "AddEnergy/Dim"));
    Play().OnAddOwnGold(100);
    EXPECT_EQ(TextOf(Main, "Gold"), "100");
    EXPECT_FALSE(IsShown(Main, "AddBox/Dim") || IsShown(Main, "AddEnergy/Dim"));

    // The level is written directly into the play data, so the refresh is needed to show it. The
    // tap then spends gold until the next box is too dear, which proves that AddEnergy shows Max
    // rather than Dim even when gold is short.
    Play().PlayData()->EnergyLevel = BattlePlayData::MaxEnergyLevel;
    TheLobby().RefreshCurrentUI();
    Tap(Main, "AddBox");
    EXPECT_TRUE(IsShown(Main, "AddBox/Dim") && IsShown(Main, "AddEnergy/Max"));
    EXPECT_FALSE(IsShown(Main, "AddEnergy/Dim"));
}

TEST_F(LobbyTest, TheAddBoxPriceIsThatOfTheStagesOwnGroup) {
    EnterStage();
    TestTables tables;
    // Each wrong row fails in one column. Going by level alone would find 777 in group 9, and
    // going by group alone would find 555 at level 2; only row 3 has both group 1 and level 1.
    tables.Load<BoxTableData>("ID,GroupID,Level,NeedGold\n1,9,1,777\n2,1,2,555\n3,1,1,333");
    // The lobby that EnterStage opened was built with the former table, so the screens are cleared
    // and it is opened again to read the new price.
    Screens().AllClear();
    Open(Main);
    EXPECT_EQ(TextOf(Main, "AddBox"), "333");
}

TEST_F(LobbyTest, AFullCarHidesAddBoxUntilABoxIsDraggedToTheTrash) {
    EnterStage();
    Play().OnAddOwnGold(500);
    for (int i = 0; i < 5; ++i) Tap(Main, "AddBox");
    EXPECT_FALSE(IsShown(Main, "AddBox"));

    RunFor(1);
    // The third of five boxes is taken, so the removal happens in the middle of the list. The HUD
    // must end with four widgets, one for each box that is left.
    const Node& box = Car().Info->BoxInfos[2]->BoxObj->GetNode();
    // Both ends of the drag must be screen points: the box lives in the world and goes through the
    // camera, while the trash is a canvas node whose rectangle is already asked for in screen
    // space.
    finger.Drag(Vec2(Play().MainCam()->WorldToScreenPoint(Vec3(box.Position(), 0))),
                Canvas::ScreenRectOf(*TheLobby().TrashObject()).Center());
    RunFor(3);
    EXPECT_TRUE(IsShown(Main, "AddBox"));
    EXPECT_EQ(TextOf(Main, "Gold"), "100");
    EXPECT_EQ(Screens().Get<UIHUD>()->Widgets().size(), 4);
}

TEST_F(LobbyTest, WhatStandsBesideTheTrashStepsAsideForADraggedBox) {
    // The box and its buttons are drawn under the page, so nothing but the trash may cover them on their way to it.
    EnterStage();
    UnlockEverything();
    AddBox();
    RunFor(1);
    const Node& box = Car().Info->BoxInfos[0]->BoxObj->GetNode();
    const Vec2 from(Play().MainCam()->WorldToScreenPoint(Vec3(box.Position(), 0)));
    const Vec2 trash = Canvas::ScreenRectOf(*TheLobby().TrashObject()).Center();
    // Both must be visible beforehand, or the later check that they are hidden would pass without
    // the drag having done anything.
    ASSERT_TRUE(IsShown(Main, "Mission/Claim") && IsShown(Main, "AddCoin"));

    // The input is posted by hand instead of through finger.Drag, so that the page can be examined
    // while the finger is still down. Frames run after each event to let the drag pass halfway
    // before it reaches the trash.
    Input::Get().Post({Input::Kind::Press, from});
    RunFrames();
    for (const float along : {0.5f, 1.0f}) {
        Input::Get().Post({Input::Kind::Move, Lerp(from, trash, along)});
        RunFrames();
    }
    EXPECT_TRUE(IsShown(Main, "Trash/Open"));
    EXPECT_FALSE(IsShown(Main, "Mission/Claim") || IsShown(Main, "AddCoin"));
    Shot("lobby-box-over-trash");

    Input::Get().Post({Input::Kind::Release, trash});
    RunFor(1);
    EXPECT_TRUE(Car().Info->BoxInfos.empty());
    EXPECT_FALSE(IsShown(Main, "Trash/Open"));
    EXPECT_TRUE(IsShown(Main, "Mission/Claim") && IsShown(Main, "AddCoin"));
}

TEST_F(LobbyTest, TheGoldOfferPaysOnceAndCountsDownToTheNext) {
    EnterStage();
    UnlockEverything();
    // The second tap must add nothing: the gold ends at one payment, not two.
    Tap(Main, "AddCoin");
    Tap(Main, "AddCoin");
    RunFor(3);
    EXPECT_EQ(Play().GetOwnGold(), LocalGameData::Value().CheetAdsGold);

    // The wait starts at 140 seconds and shows whole minutes, rounded down, until less than one is
    // left. After 21 seconds 119 remain, shown as 1m; after 74 more 45 remain, shown with seconds;
    // 47 more pass the end and the dimming goes.
    Record().GoldAdsDelay[eSceneType::Stage] = ToTicks(ServerTime::UtcNow() + 2min + 20s);
    TheLobby().RefreshCurrentUI();
    EXPECT_EQ(TextOf(Main, "Wait"), "2m");
    RunFor(21);
    EXPECT_EQ(TextOf(Main, "Wait"), "1m");
    RunFor(74);
    EXPECT_EQ(TextOf(Main, "Wait"), "00:45s");
    RunFor(47);
    EXPECT_FALSE(IsShown(Main, "AddCoin/Dim"));

    // A refresh replaces the timer, so none outlives the wait that it was for.
    const auto& tab = *TheLobby().GetNode().GetBelow<UILobby_BattleReady>();
    Tap(Main, "AddCoin");
    Record().GoldAdsDelay[eSceneType::Stage] = 0;
    TheLobby().RefreshCurrentUI();
    // Timers are looked up by owner and name, so the check needs the battle tab itself rather than
    // the lobby.
    EXPECT_FALSE(Timers::IsPending(tab, "InvokeAddGoldRemainTime"));
}

TEST_F(LobbyTest, TheWeaponTabFollowsGearClaimedInTheOfferThatEnchantingBrings) {
    EnterStage();
    UnlockEverythingAndLook();
    Record().OwnCost[eCostType::GEAR] = 10;
    User().GetUserWeaponData(Saw)->StackCount = 5;  // two enchants' worth of cards, and gear for one
    Tap(Main, "TabWeapon");
    ASSERT_FALSE(IsShown(Main, "AllEnchant/Dim"));

    // This takes the gear from 10 to 0. Cards for a second enchant remain, so the button dims for
    // want of gear alone, and the 15 claimed below must light it again while the reward still
    // covers the page.
    Tap(Main, "AllEnchant");
    ASSERT_TRUE(IsOpen(eUIType::PopupPackage)) << "the first gear spent brings an offer";
    EXPECT_EQ(TextOf(Main, "WeaponPage/Gear/Value"), "0");
    EXPECT_TRUE(IsShown(Main, "AllEnchant/Dim"));

    Tap(eUIType::PopupPackage, "Cells_Step_0");
    ASSERT_TRUE(IsOpen(eUIType::Reward));
    EXPECT_EQ(TextOf(Main, "WeaponPage/Gear/Value"), "15");
    EXPECT_FALSE(IsShown(Main, "AllEnchant/Dim"));
}

TEST_F(LobbyTest, EveryCounterFollowsItsBalanceWhileAPopupCoversIt) {
    EnterStage();
    UnlockEverythingAndLook();
    struct Case {
        const char* tab;
        const char* counter;
        eCostType cost;
    };
    // The nodes called Cash show crystals, not gold. Gear appears on two pages and both are
    // checked.
    const Case cases[] = {
        {"TabBattle", "BattlePage/Cash/Value", eCostType::CRYSTAL},
        {"TabWeapon", "WeaponPage/Gear/Value", eCostType::GEAR},
        {"TabBoss", "BossPage/Header/Gear/Value", eCostType::GEAR},
        {"TabShop", "ShopPage/Cash/Value", eCostType::CRYSTAL},
        {"TabShop", "ShopPage/KeyCount/Value", eCostType::CASH_BOSS_KEY},
        {"TabShop", "ShopPage/TicketCount/Value", eCostType::AD_SKIP},
    };
    for (const Case& test : cases) {
        Tap(Main, test.tab);
        Open(eUIType::Option);
        const int before = std::stoi(TextOf(Main, test.counter));
        // The counter is read while the options still cover the tab and without a refresh, so the
        // change itself has to reach the page. The back key then uncovers the tab bar for the next
        // case.
        User().AddCostValue(test.cost, 7);
        EXPECT_EQ(TextOf(Main, test.counter), std::to_string(before + 7)) << test.counter;
        PressBack();
    }
    EXPECT_EQ(TextOf(Main, "ShopPage/KeyCount/Value"), std::to_string(User().BossKeyTotalCount())) << "free and bought";
}

TEST_F(LobbyTest, ABossFightWithoutAKeyStartsOnlyThroughTheOffer) {
    EnterBoss();
    EXPECT_FALSE(IsShown(Main, "TabBar"));
    Record().OwnCost[eCostType::FREE_BOSS_KEY] = 0;
    // Without an ad to offer, the notice has no Ads button and Ok leads back to the lobby. With
    // one, Start still only asks, and the fight begins with the tap on Ads.
    User().BossStageInfo()->IsCanADS = false;
    Shot("lobby-boss");
    Tap(Main, "Start");
    EXPECT_FALSE(IsShown(eUIType::Notice, "Ads"));
    Tap(eUIType::Notice, "Ok");
    EXPECT_TRUE(Play().IsLobby());

    User().BossStageInfo()->IsCanADS = true;
    Tap(Main, "Start");
    EXPECT_TRUE(Play().IsLobby());
    Tap(eUIType::Notice, "Ads");
    EXPECT_TRUE(Play().IsPlay());
}

TEST_F(LobbyTest, AnAnnouncedEventWithoutARecordOnlyShowsANotice) {
    EnterStage();
    UnlockEverything();
    // The data must be set before the event is raised, since the event is what makes the lobby
    // look at it. A length of 9000 days, over 24 years, keeps the event running.
    Core::Instance().Analytics->EventData = {.MinVersion = "0", .StartDate = "2020-01-01", .Days = 9000, .TID = 1};
    ObserverManager::Instance().OnEvent<eObserverType::ActiveEvent>();
    Tap(Main, "Event");
    EXPECT_FALSE(IsOpen(eUIType::Event));
    EXPECT_EQ(TextOf(eUIType::Notice, "Desc"), Text("EVENT_09"));
}

TEST_F(LobbyTest, TheMissionFollowsItsProgressAndPaysWhenItIsDone) {
    EnterStage();
    UnlockEverything();
    // The row is fetched before the claim, because the current mission moves on to the second one
    // when this one pays, and the reward is still needed for the last checks.
    const MissionTableData& mission = *User().CurMissionData()->Table;
    User().UpdateMission(mission.Type, 1);
    EXPECT_EQ(TextOf(Main, "Mission/Progress"), fmt::format("(1/{})", mission.Need));
    Tap(Main, "Mission/Claim");
    EXPECT_EQ(User().Cash(), 0);

    User().UpdateMission(mission.Type, static_cast<float>(mission.Need));
    EXPECT_TRUE(IsShown(Main, "Mission/Complete"));
    Shot("lobby-mission-done");
    Tap(Main, "Mission/Claim");
    RunFor(3);
    EXPECT_EQ(TextOf(Main, "Cash"), std::to_string(mission.Reward));
    EXPECT_THAT(TextOf(Main, "Mission/Number"), testing::HasSubstr("2/"));
}

TEST_F(LobbyTest, ThePackageButtonShowsWhileTimeAndStepsAreLeft) {
    EnterStage();
    // Only a row with a running time will do, as the lambda below counts back from it.
    const auto* row = FirstRow<PackageTableData>([](const auto& offer) { return offer.Timer > 0; });
    const auto package = Record().ActivePopupPackage = std::make_shared<PopupPackageData>(row);
    // Sets the appearance so that the row's hours end after the given time. With a Timer of 48 and
    // one hour left, the package appeared 47 hours ago. The record shares this object, so the
    // edits reach it, and the event makes the button update.
    const auto isShownWith = [&](TimeSpan left, int claimed) {
        package->AppearTicks = ToTicks(ServerTime::UtcNow() + left - std::chrono::hours(row->Timer));
        package->CompleteNum = claimed;
        ObserverManager::Instance().OnEvent<eObserverType::PopupPackage>();
        return IsShown(Main, "PopupPack");
    };
    UnlockEverything();
    EXPECT_TRUE(isShownWith(26h + 3min + 5s, 1));
    // 26 hours, 3 minutes and 5 seconds are one day, 2 hours and 3 minutes; the seconds are
    // dropped.
    EXPECT_EQ(TextOf(Main, "PopupPack/Time"), "01d 02:03");
    Shot("lobby-package");
    EXPECT_FALSE(isShownWith(1h, 99));
    // No event is raised after this one, so the button has to hide by itself when the two seconds
    // are over.
    EXPECT_TRUE(isShownWith(2s, 0));
    RunFor(3.5);
    EXPECT_FALSE(IsShown(Main, "PopupPack"));
}

}  // namespace
