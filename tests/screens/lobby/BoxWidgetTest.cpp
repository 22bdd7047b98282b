/*
 * Checks the widget that stands at a box in the stage: its weapon offers, upgrade steps, level-up,
 * enchant, box level and seat. A test adds a box, sets the gold, taps the widget in the HUD and
 * compares the buttons shown with the box and its weapon. Gold is the main lever, since it decides
 * which buttons are dimmed.
 */
#include "player/record/UserDatas.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/UserWeaponData.h"
#include "support/BattleFixture.h"
#include "ui/hud/UIWeaponGroupSlot.h"

namespace {

constexpr eUIType Hud = eUIType::HUD;

class BoxWidgetTest : public BattleFixture {
protected:
    void SetUp() override { EnterStage(); }

    // Goes through the call that adds gold, with the difference as its amount: from 300 to 1000 it
    // adds 700, and a lower target gives a negative amount.
    static void SetGold(int gold) { Play().OnAddOwnGold(gold - Play().GetOwnGold()); }

    // Without a weapon id the box has no weapon yet and shows its offers. Settling lets the widget
    // appear before it is tapped.
    std::shared_ptr<CarBoxInfo> ShownBox(int weaponTID = 0) {
        const auto box = AddBox(weaponTID);
        Settle();
        return box;
    }

    // The gold must cover every step beforehand: a tap that buys nothing leaves Exp as it is, and
    // the loop would not end.
    void BuyEveryStep(const WeaponData& weapon) {
        while (weapon.Exp() < weapon.LevelupTable->MaxUpgrade) Tap(Hud, "Upgrade_Btn");
    }
};

TEST_F(BoxWidgetTest, AnOfferIsDimmedExactlyWhileItCannotBePaid) {
    const auto box = ShownBox();
    const WeaponTableData& offer = *box->GachaWeapons[2];
    // One coin short is the closest case that must still be refused.
    SetGold(offer.NeedGold - 1);
    EXPECT_TRUE(IsShown(Hud, "Select_2/Dim"));
    Tap(Hud, "Select_2");
    EXPECT_FALSE(box->SelectWeapon);

    SetGold(offer.NeedGold);
    EXPECT_FALSE(IsShown(Hud, "Select_2/Dim"));
    Tap(Hud, "Select_2");
    EXPECT_EQ(box->SelectWeapon->TID(), offer.ID);
    EXPECT_FALSE(IsShown(Hud, "Select_2"));
    // The exact price leaves no gold, so the next upgrade and the box level are both out of reach.
    EXPECT_TRUE(IsShown(Hud, "Upgrade_Btn/Dim") && IsShown(Hud, "Box/Dim"));
}

TEST_F(BoxWidgetTest, TheStepsGiveWayToTheLevelUpAndAtTheCapToTheEnchant) {
    const auto box = ShownBox(Saw);
    WeaponData& weapon = *box->SelectWeapon;
    SetGold(1'000'000);
    Tap(Hud, "Upgrade_Btn");
    EXPECT_TRUE(IsShown(Hud, "Step1"));
    EXPECT_FALSE(IsShown(Hud, "Step2"));
    BuyEveryStep(weapon);
    EXPECT_FALSE(IsShown(Hud, "Upgrade_Btn"));
    EXPECT_EQ(TextOf(Hud, "Change"), "1 > 2");

    while (weapon.Level() < weapon.UserWeaponData->MaxLevel()) weapon.Levelup();
    // The levels were raised on the weapon directly and not by taps, so the HUD is told to redraw
    // before the steps are bought.
    Screens().Get<UIHUD>()->RefreshLanguage();
    BuyEveryStep(weapon);
    EXPECT_FALSE(IsShown(Hud, "Levelup_Btn"));
    EXPECT_TRUE(IsShown(Hud, "Enchant_Btn/Dim")) << "there are no cards for it";
    Shot("box-enchant");
}

TEST_F(BoxWidgetTest, TheTopBoxLevelSaysSoAndIsNeverDimmed) {
    const auto box = ShownBox(Saw);
    SetGold(1'000'000);
    while (box->NextTable()) Tap(Hud, "Box");
    // With no gold at all, a box that still had a next level would be dimmed.
    SetGold(0);
    EXPECT_TRUE(IsShown(Hud, "Box/Max"));
    EXPECT_FALSE(IsShown(Hud, "Box/Dim"));
}

TEST_F(BoxWidgetTest, TheSeatIsOfferedOnlyWhileItIsFreeAndThereIsACrew) {
    const auto box = ShownBox(Saw);
    auto& crew = User().UserData->OwnUnits;
    // A copy, because crew refers to the record and the resize below cuts the record itself.
    const auto wholeCrew = crew;
    // The one who remains is the leader, so there is nobody to put in the seat.
    crew.resize(1);
    SetGold(1000);
    EXPECT_FALSE(IsShown(Hud, "Survivor_Btn"));

    crew = wholeCrew;
    // The crew was changed by hand; the gold then changes too, so the widget has a reason to look
    // again. Asking for 1000 once more would add 0.
    SetGold(1001);
    Tap(Hud, "Survivor_Btn");
    EXPECT_TRUE(IsOpen(eUIType::SelectSurvivor));
    Play().OnBatchSurvivor(box, crew[1]);
    EXPECT_FALSE(IsShown(Hud, "Survivor_Btn"));
}

TEST_F(BoxWidgetTest, EveryWidgetGoesWhenTheBattleStarts) {
    ShownBox();
    // One box with offers and one with a weapon, so both faces of the widget have to go.
    ShownBox(Saw);
    StartBattle();
    RunFrames();
    for (const UIWeaponGroupSlot* widget : Screens().Get(Hud)->GetNode().AllBelow<UIWeaponGroupSlot>()) {
        EXPECT_FALSE(widget->IsActive());
    }
}

}  // namespace
