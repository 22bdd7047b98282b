/*
 * Drives the battle's screens as a player would, by tapping, pressing back and waiting, and checks
 * the effect on energy, gold and weapons. The fixture's helpers enter a stage, start a quiet
 * battle and open popups on real nodes. Waiting matters, because several popups ignore input for a
 * moment after they open. The defeat tests share one path: lose with a known amount of gold, close
 * the popup and read the balance in the lobby.
 */
#include "battle/flow/BattleScreens.h"
#include "engine/host/Host.h"
#include "engine/widgets/Canvas.h"
#include "framework/options/OptionValues.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/PlayerCarInfo.h"
#include "screens/RewardOpenData.h"
#include "screens/battle/UIPopupSelectEnhance.h"
#include "support/BattleFixture.h"
#include "tables/rows/SurvivorTables.h"
#include "tables/rows/WeaponTables.h"
#include "units/car/BoxObject.h"

namespace {

using eUIType::Battle, eUIType::Fail, eUIType::Option, eUIType::UnlockContents;

class BattleScreensTest : public BattleFixture {
protected:
    static Reward::Data Gear(eResultType type) {
        return {.ResultType = type, .Items = {{.RewardType = eRewardType::GEAR, .Value = 5}}};
    }

    void LoseWithGold(float gold) {
        EnterStage();
        StartQuietBattle();
        // The balance is emptied after the start, so what is read at the end is the payout alone.
        // AddGold also counts toward the loot of this battle, which the defeat pays out.
        Play().SetOwnGoldValue(0);
        if (gold > 0) Play().AddGold(gold);
        Play().OnEndGame(false);
    }

    void ExpectPayout(float gold) {
        // The gold is paid on the way back to the lobby, so the balance is read after arriving
        // there and after LandAll.
        AwaitLobby();
        BattleScreens::LandAll();
        EXPECT_NEAR(Play().OwnGoldValue(), gold, 0.01);
    }
};

TEST_F(BattleScreensTest, EachKindOfWeaponHasOneButtonInOrderOfCost) {
    EnterStage();
    // Three boxes hold two kinds of weapon, so two buttons are expected. The cheaper Saw comes
    // second here but must get the first button.
    for (const int weapon : {Rockets, Saw, Rockets}) AddBox(weapon);
    StartQuietBattle();
    Settle();
    EXPECT_FALSE(IsShown(Battle, "Skill_3"));

    // Tops the energy up to exactly the Saw's cost, which lights its button and leaves the dearer
    // Rockets dimmed.
    Play().OnAddEnergyByUI(Play().PlayerInfo->BoxInfos[1]->SelectWeapon->EnergyCost() - Play().PlayData()->CurValue);
    EXPECT_FALSE(IsShown(Battle, "Skill_1/Dim"));
    EXPECT_TRUE(IsShown(Battle, "Skill_2/Dim"));
    Tap(Battle, "Skill_1");
    EXPECT_TRUE(Play().OnUsingSkills(Saw));
    EXPECT_TRUE(IsShown(Battle, "Skill_1/Dim"));
}

TEST_F(BattleScreensTest, ASkillButtonRecoversWhenTheWeaponThatAnnouncedItIsLost) {
    EnterStage();
    // Declarators are evaluated from left to right, so the box named lower is really added first.
    const auto lower = AddBox(Saw), upper = AddBox(Saw);
    StartQuietBattle();
    Settle();
    Play().OnAddEnergyByUI(100);
    Tap(Battle, "Skill_1");

    // Of two that cost the same, the upper one pays and announces.
    Car().OnTakeDamage(nullptr, upper->BoxObj->GetNode().Position(), 1e6f, false, false, nullptr);
    ASSERT_THAT(Car().Info->BoxInfos, testing::ElementsAre(lower));
    // The skill is still running although the box that paid for it is gone, so the button must
    // stay dimmed until it ends.
    EXPECT_TRUE(IsShown(Battle, "Skill_1/Dim"));

    RunUntil([] { return !Play().OnUsingSkills(Saw); });
    RunFor(Play().PlayData()->EnergySeconds() + 0.1);  // nobody announces the end, but each point of energy checks
    EXPECT_TRUE(IsShown(Battle, "Skill_1/Ready"));
}

TEST_F(BattleScreensTest, TheBackKeyPausesAndClosingTheOptionsResumes) {
    EnterStage();
    StartQuietBattle();
    Settle();
    PressBack();
    ASSERT_TRUE(IsOpen(Option));
    EXPECT_FALSE(IsShown(Option, "Data"));
    // Energy refills with battle time, so an unchanged value after 6 seconds shows that the battle
    // stands still, and a higher one after closing shows that it runs again.
    const float energy = Play().PlayData()->CurValue;
    RunFor(6);
    EXPECT_EQ(Play().PlayData()->CurValue, energy);

    Tap(Option, "FRAME");
    EXPECT_EQ(Host::Get().targetFrameRate, 30);
    Tap(Option, "BGM");
    EXPECT_EQ(OptionValues::BGMSound(), 0);
    PressBack();
    RunFor(6);
    EXPECT_GT(Play().PlayData()->CurValue, energy);
}

TEST_F(BattleScreensTest, TheOptionsLeaveNoGapWhereTheCloudSaveIsHidden) {
    // The vertical distance between the buttons below the switches and the version under them.
    const auto gapBelowDoors = [] {
        const Rect version = Canvas::ScreenRectOf(NodeOf(Option, "Version"));
        // Starts at the largest float, so the first visible button sets the gap and later ones can
        // only reduce it.
        float gap = std::numeric_limits<float>::max();
        for (const char* door : {"CTU", "Coupon", "Data", "Email"}) {
            if (!IsShown(Option, door)) continue;
            const Rect button = Canvas::ScreenRectOf(NodeOf(Option, door));
            // One of the two differences is negative when the rectangles lie apart, so the larger
            // is the distance whichever is on top. With a button from 100 to 140 and the version
            // from 60 to 80 it is max(20, -80) = 20.
            gap = std::min(gap, std::max(button.min.y - version.max.y, version.min.y - button.max.y));
        }
        return gap;
    };
    EnterStage();
    Open(Option);
    ASSERT_TRUE(IsShown(Option, "Data"));
    // The lobby shows the cloud save, so its gap and panel height serve as the measure for the
    // battle, where the button is hidden.
    const float inLobby = gapBelowDoors();
    const float lobbyHeight = Canvas::ScreenRectOf(NodeOf(Option, "Panel")).Size().y;
    PressBack();

    StartQuietBattle();
    Settle();
    PressBack();
    ASSERT_FALSE(IsShown(Option, "Data"));
    EXPECT_NEAR(gapBelowDoors(), inLobby, 1);
    // Closing the gap has to shrink the panel too; moving the buttons alone would leave empty
    // space at its end.
    EXPECT_LT(Canvas::ScreenRectOf(NodeOf(Option, "Panel")).Size().y, lobbyHeight);
    EXPECT_TRUE(Canvas::ScreenRectOf(NodeOf(Option, "Panel")).Overlaps(Canvas::ScreenRectOf(NodeOf(Option, "Resume"))));
}

TEST_F(BattleScreensTest, ASecondPickPaysNothing) {
    EnterStage();
    const auto box = AddBox(Saw);
    Play().SetOwnGoldValue(100000);
    // Read before the pick, because the pick raises the weapon's level and with it the price.
    const int price = box->WeaponLevelupCostValue();
    auto& popup = Open<UIPopupSelectEnhance>(Enhance::Data{.Target = box});
    // The back key must not close this popup: the tap on Reroll that follows needs it open.
    PressBack();
    Tap(eUIType::Enhance, "Reroll");
    EXPECT_FALSE(IsShown(eUIType::Enhance, "Reroll"));

    popup.OnClickSlot(0);
    // Called directly, as a second tap could arrive before the popup is gone. It must add no
    // enhancement and take no gold.
    popup.OnClickSlot(1);
    EXPECT_EQ(box->SelectWeapon->SelectEnhanceTIDs.size(), 1u);
    EXPECT_EQ(Play().GetOwnGold(), 100000 - price);
}

// The figure is the attacks a second that the enhancement adds, which is the same for every weapon.
TEST_F(BattleScreensTest, AnAttackSpeedEnhancementSaysWhatItAdds) {
    using enum eWeaponEnhanceType;
    const struct {
        int weapon;
        eWeaponEnhanceType type;
        const char* text;
        float added;
    } cases[] = {
        {Saw, ATTACK_SPEED_01, "Attacks per second +1.2", 1.2f},
        {Gatling, ATTACK_SPEED_01, "Attacks per second +2.5", 2.5f},
        {Gatling, ATTACK_SPEED_02, "Skill attacks per second +6", 6},
        {Spikes, ATTACK_SPEED_01, "Attacks per second +0.5", 0.5f},
    };
    EnterStage();
    Play().SetOwnGoldValue(100000);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        const auto box = AddBox(test.weapon);
        WeaponData& weapon = *box->SelectWeapon;
        const EnhanceAbilityTableData* row = nullptr;
        // Marks all other enhancements of this weapon as already chosen, so the row under test is
        // the one candidate left. This has to happen before the popup opens and draws its options.
        // The cast to void gives both branches the same type.
        for (const auto* option :
             RowsWhere<EnhanceAbilityTableData>([&](auto& r) { return r.WeaponID == test.weapon; }))
            option->Type == test.type ? void(row = option) : weapon.SelectEnhanceTIDs.push_back(option->ID);
        ASSERT_TRUE(row);

        auto& popup = Open<UIPopupSelectEnhance>(Enhance::Data{.Target = box});
        ASSERT_THAT(popup.Candidates(), testing::ElementsAre(row));
        EXPECT_EQ(TextOf(eUIType::Enhance, "Effect"), test.text);
        EXPECT_EQ(Utility::GetConvertEnhanceValue(row->Info, row->Type, row->Stat), test.text);  // as a clip's

        // Reads the weapon anew at each call, so the same lambda gives the speed before and after
        // the pick.
        const auto speed = [&] {
            return test.type == ATTACK_SPEED_01 ? weapon.AttackSpeed_01() : weapon.AttackSpeed_02();
        };
        const float before = speed();
        popup.OnClickSlot(0);
        EXPECT_NEAR(speed() - before, test.added, 1e-4);
    }
}

TEST_F(BattleScreensTest, ASecondDoublingKeepsThePayout) {
    LoseWithGold(120);
    Settle();
    UIMono& popup = *Screens().Get(Fail);
    popup.OnClick("x2");
    // Doubling twice must pay 240 and not 480.
    popup.OnClick("x2");
    popup.OnClickClose();
    ExpectPayout(240);
}

TEST_F(BattleScreensTest, OneAmountOfGoldReadsAlikeOnEveryCounter) {
    // Kills pay shares of gold, so the amount is seldom whole; every counter cuts it, as prices do.
    EnterStage();
    StartQuietBattle();
    Play().SetOwnGoldValue(0);
    Play().AddGold(534.6f);
    EXPECT_EQ(TextOf(Battle, "Gold/Value"), "534");
    Play().OnEndGame(false);
    RunUntil([] { return IsOpen(Fail); });
    EXPECT_EQ(TextOf(Fail, "Loot/Value"), "534");
    Shot("defeat");

    // Gives the popup time to finish opening, since an earlier close is ignored.
    RunFor(2.5);
    Tap(Fail, "Close");
    // Cutting affects the text alone: the balance keeps the 0.6 that the counters leave out.
    ExpectPayout(534.6f);
    EXPECT_EQ(TextOf(eUIType::Lobby, "BattlePage/Gold/Value"), "534");
}

TEST_F(BattleScreensTest, AnIgnoredCloseOfTheDefeatPaysNothing) {
    LoseWithGold(120);
    RunUntil([] { return IsOpen(Fail); });
    Screens().Get(Fail)->OnClickClose();  // while it is still opening
    RunFor(1);
    PressBack();
    ASSERT_TRUE(IsOpen(Fail));
    // The refused attempts must not have used up the loot, or the real close below would pay
    // nothing.
    EXPECT_EQ(Play().InGameGetGold, 120);

    RunFor(1);
    Tap(Fail, "Close");
    ExpectPayout(120);
}

TEST_F(BattleScreensTest, AGiftWaitsAMomentAndEndsNothing) {
    EnterStage();
    const auto car = Play().PlayerInfo;
    Open(eUIType::Reward, Gear(eResultType::REWARD));
    // Pressed right after opening, so it is ignored. A second later the Close button works.
    PressBack();
    ASSERT_TRUE(IsOpen(eUIType::Reward));
    RunFor(1);
    Tap(eUIType::Reward, "Close");
    RunFor(2);
    EXPECT_FALSE(IsOpen(eUIType::Reward));
    // The same car object shows that closing a gift did not end the stage, as closing a victory
    // does.
    EXPECT_EQ(Play().PlayerInfo, car);
}

TEST_F(BattleScreensTest, BoughtCostumesCanBePutOnUnlessTheyAreRestored) {
    EnterStage();
    const auto* costume = FirstRow<CostumTableData>([](const auto& row) { return !User().IsOwnCostume(&row); });
    Reward::Data purchase{.IsRestore = true, .ResultType = eResultType::BUY};
    // Fills the purchase with the items that the popup will show, so it has to run before the
    // first presentation.
    User().AddCostume(costume, &purchase.Items);
    // Captures the purchase by reference, so a change to IsRestore shows at the next call. The old
    // popup is removed first so that each round opens a new one.
    const auto present = [&] {
        Screens().Deactive(eUIType::Reward);
        Settle();
        Open(eUIType::Reward, purchase);
        RunFor(1.5);
    };
    present();
    EXPECT_FALSE(IsShown(eUIType::Reward, "EQUIP_COSTUME"));

    purchase.IsRestore = false;
    // In the second round the costume is already on, and the button must leave it on and not
    // toggle it off.
    for (const char* state : {"not worn", "already worn"}) {
        present();
        Tap(eUIType::Reward, "EQUIP_COSTUME");
        EXPECT_TRUE(User().IsEquipCostume(costume)) << state;
    }
}

TEST_F(BattleScreensTest, AVictoryThatJoinsAnOpenGiftStillEndsTheBattle) {
    EnterStage();
    StartQuietBattle();
    Open(eUIType::Reward, Gear(eResultType::BUY));
    // The gift is still open when the battle is won, so the victory's items join it as a further
    // cell. Closing this one popup must then also lead back to the lobby.
    Play().OnEndGame(true);
    RunFor(5);
    EXPECT_EQ(TextOf(eUIType::Reward, "Title"), Text("Shop_12"));
    EXPECT_TRUE(IsShown(eUIType::Reward, "Cells_Item_1"));

    Tap(eUIType::Reward, "Close");
    AwaitLobby();
    EXPECT_TRUE(Play().IsLobby());
}

TEST_F(BattleScreensTest, OnlyTheNamedContentsAreAnnounced) {
    EnterStage();
    // The leading comma yields an empty first name, which must not match any of the contents.
    Open(UnlockContents, Unlock::UIData{.NewContents = ",Boss,Patrol"});
    EXPECT_TRUE(IsShown(UnlockContents, "Boss"));
    EXPECT_TRUE(IsShown(UnlockContents, "Patrol"));
    EXPECT_FALSE(IsShown(UnlockContents, "Pass"));
    PressBack();
    // The back key does not dismiss the announcement right after it has opened.
    EXPECT_TRUE(IsOpen(UnlockContents));
}

}  // namespace
