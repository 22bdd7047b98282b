/*
 * Builds the car in the lobby as a player would, by buying boxes, choosing and levelling weapons,
 * seating survivors and scrapping, and follows the gold through each step. Prices are read from
 * the boxes and weapons before the step that changes them, so the checks hold for other table
 * values too. Some tests save and start the game again, to show that the car is rebuilt from the
 * record alone.
 */
#include "battle/flow/FlowFixture.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/scene/Node.h"
#include "support/TestTables.h"

namespace {

class CarBuildingTest : public FlowFixture {
protected:
    // Holds only while the purse was last set to StartGold, so a test that sets another sum must
    // restore it before asking.
    static float Spent() { return StartGold - Play().OwnGoldValue(); }

    // Takes the first of the offers that are drawn, without going through OnWeaponLevelup, which
    // may only ask for the choice.
    static void LevelByChoice(const std::shared_ptr<CarBoxInfo>& box) {
        bool isReroll = false;
        Play().OnSelectEnhance(box, Play().OnGachaEnhance(box->SelectWeapon, isReroll).front());
    }

    /// Number 0 is the leader.
    static std::shared_ptr<PlayerUnitInfo> Crew(int number) { return User().OwnUnits().at(number); }
};

TEST_F(CarBuildingTest, BoxesCostWholeGoldAndEndAtTheLimits) {
    Play().OnAddBox();
    const float price = Spent();
    // A tenth of a coin short, which rounding must not turn into enough.
    Play().SetOwnGoldValue(price - 0.1f);
    Play().OnAddBox();
    EXPECT_TRUE(Showed("short of GOLD"));
    EXPECT_EQ(Boxes().size(), 1u);

    Play().SetOwnGoldValue(StartGold);
    for (int i = 0; i < 6; ++i) Play().OnAddBox();
    EXPECT_EQ(Boxes().size(), 5u);
    // One box was there already, so of the six tries four are paid for and the last two are
    // refused at the limit of five.
    EXPECT_EQ(Spent(), 4 * price);

    const auto box = Boxes().front();
    for (int level = 1; level < box->MaxLv; ++level) Play().OnUpgradeBox(box);
    EXPECT_FALSE(Showed("MESSAGE_06"));
    Play().OnUpgradeBox(box);
    EXPECT_TRUE(Showed("MESSAGE_06"));
    // BuyCostValue of the upgraded box contains its own purchase, so only the three other new
    // boxes are added.
    EXPECT_EQ(Spent(), 3 * price + box->BuyCostValue());
}

TEST_F(CarBuildingTest, NothingIsSoldDuringABattle) {
    const auto box = BuyArmedBox();
    Play().OnStartGame();
    Play().OnAddBox();
    EXPECT_FALSE(Play().OnWeaponExpUp(box));
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Play().InGameGetGold, 0);
}

TEST_F(CarBuildingTest, ScrappingRefundsAllButChosenLevelsAndClosesTheGap) {
    const auto bottom = BuyArmedBox(), top = BuyArmedBox();
    // The purse as it would be without the bottom box. The upgrade and the weapon's experience
    // must come back in full.
    const float goldBefore = Play().OwnGoldValue() + bottom->BuyCostValue();
    Play().OnUpgradeBox(bottom);
    ASSERT_TRUE(Play().OnWeaponExpUp(bottom));
    ASSERT_TRUE(Play().OnBatchSurvivor(bottom, Crew(1)));
    // Read before the level is taken, because the next level may have another price.
    const auto levelPrice = static_cast<float>(bottom->WeaponLevelupCostValue());
    LevelByChoice(bottom);

    Play().OnMoveToTrash(bottom->BoxObj);
    Play().SaveData(false);
    // The record has the refund and the closed gap at once, while the coins are still flying to
    // the purse.
    const auto stored = StoredRecord();
    EXPECT_EQ(stored->StageGold, goldBefore - levelPrice);
    ASSERT_EQ(stored->PlayerSaveBox[eSceneType::Stage].size(), 1u);
    EXPECT_EQ(stored->PlayerSaveBox[eSceneType::Stage][0]->BoxNum, 0);
    EXPECT_EQ(top->SelectWeapon->BoxNumber, 0);

    AwaitGold();
    EXPECT_EQ(Play().OwnGoldValue(), goldBefore - levelPrice);
}

TEST_F(CarBuildingTest, AWeaponFollowsTheChoicesOfAHigherOneOfItsKind) {
    const auto leading = BuyArmedBox(), following = BuyArmedBox();
    const float spent = Spent();
    EXPECT_TRUE(Play().OnWeaponLevelup(leading));
    EXPECT_EQ(Spent(), spent);  // it only asked for a choice
    LevelByChoice(leading);
    LevelByChoice(leading);

    const WeaponData& weapon = *following->SelectWeapon;
    // What the weapon is worth after a paid level, with the price taken before it changes.
    const float worth = weapon.TotalUseGoldValue + static_cast<float>(following->WeaponLevelupCostValue());
    EXPECT_TRUE(Play().OnWeaponLevelup(following));
    // The leader of the kind has made two choices. One level up copies just the first of them,
    // without asking.
    EXPECT_THAT(weapon.SelectEnhanceTIDs, testing::ElementsAre(leading->SelectWeapon->SelectEnhanceTIDs[0]));
    EXPECT_EQ(weapon.TotalUseGoldValue, worth);
    EXPECT_EQ(weapon.WeaponObj->GetNode().Name(), weapon.Table()->Path_02);
}

TEST_F(CarBuildingTest, TheChoiceShrinksUntilALevelUpIsRefusedForFree) {
    const auto box = BuyArmedBox();
    TestTables tables;
    // Three abilities fit this weapon and the fourth belongs to another one, so it must never be
    // offered.
    tables.Load<EnhanceAbilityTableData>(
        fmt::format("ID,WeaponID\n1,{0}\n2,{0}\n3,{0}\n4,1", box->SelectWeapon->TID()));
    tables.SetValue("DefaultUnlockLv", 9);

    // With three left, two are offered and a reroll makes sense. With two left both are shown, and
    // with one left only that one.
    for (const auto& [choiceCount, offersReroll] : {std::pair(2u, true), {2, false}, {1, false}}) {
        bool isReroll = false;
        const auto choices = Play().OnGachaEnhance(box->SelectWeapon, isReroll);
        // The set drops duplicates, so an ability offered twice would be noticed.
        ASSERT_EQ(std::set(choices.begin(), choices.end()).size(), choiceCount);
        EXPECT_EQ(isReroll, offersReroll);
        Play().OnSelectEnhance(box, choices.back());
        Play().OnSelectEnhance(box, choices.back());  // a double tap
    }
    EXPECT_THAT(box->SelectWeapon->SelectEnhanceTIDs, testing::UnorderedElementsAre(1, 2, 3));

    const float spent = Spent();
    EXPECT_FALSE(Play().OnWeaponLevelup(box));
    EXPECT_TRUE(Showed("MESSAGE_06"));
    EXPECT_EQ(Spent(), spent);
}

TEST_F(CarBuildingTest, ASeatTakesOneFreeSurvivorWhoStrengthensBoxAndWeaponAlsoAfterARestart) {
    const auto box = BuyArmedBox(), other = BuyArmedBox();
    const auto survivor = Crew(1);
    EXPECT_FALSE(Play().OnBatchSurvivor(box, User().GetLeaderUnitInfo()));
    EXPECT_TRUE(Play().OnBatchSurvivor(box, survivor));
    EXPECT_FALSE(Play().OnBatchSurvivor(other, survivor));
    // The seat is taken now, so another free survivor is turned away as well.
    EXPECT_FALSE(Play().OnBatchSurvivor(box, Crew(2)));

    Play().SaveData(true);
    StartGame();
    AwaitLobby();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Play().GetBoxInfoBySurvivorTID(survivor->TID), Boxes()[0]);
    // The two boxes differ only in the survivor, so any lead of the first comes from him.
    EXPECT_GT(Boxes()[0]->MaxHp(), Boxes()[1]->MaxHp());
    EXPECT_GT(Boxes()[0]->SelectWeapon->DefualtDamage(), Boxes()[1]->SelectWeapon->DefualtDamage());
}

TEST_F(CarBuildingTest, AStoredWeaponThatIsNoLongerOnSaleIsStillBuilt) {
    // Makes sure of the precondition: the shop of this stage does not offer the weapon, so only
    // the record can bring it back.
    ASSERT_THAT(PlayManager::CurStageWeapons(),
                testing::Each(testing::Field(&WeaponTableData::ID, testing::Ne(Plasma))));
    AddBox(Plasma);
    Play().SaveData(true);
    StartGame();
    AwaitLobby();
    EXPECT_TRUE(Boxes().at(0)->SelectWeapon->WeaponObj);
}

}  // namespace
