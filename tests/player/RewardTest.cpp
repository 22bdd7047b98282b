/*
 * Tests how currencies, rewards and battle results change the player's record, and what the
 * currency counters are told. Balances keep their fractions and are floored when read. A clear
 * grants its rewards and returns them as a list, which the tests compare with the balances and the
 * unlocked items. Three of the test groups are PlayerFixture under other names.
 */
#include "player/PlayerFixture.h"
#include "tables/rows/RouletteTables.h"

namespace {

using enum eRewardType;

/// Keeps what the currency counters were told to show.
struct Counter : Object {
    // Registers itself when constructed, so it sees the changes made from then on.
    Counter() { ObserverManager::Instance().AddListener<eObserverType::Update_COST>(this, &Counter::OnCost); }
    void OnCost(eCostType, float amount) { shown.push_back(FloorToInt(amount)); }

    std::vector<int> shown;
};

using Currency = PlayerFixture;

TEST_F(Currency, IsFlooredWhenReadAndHasNoLowerBound) {
    Counter counter;
    Player().AddCostValue(eCostType::GEAR, -5.3f);
    // The counter showed 4 for 10 - 5.3 = 4.7, and the false keeps this second change from it. The
    // balance of -1.3 is floored to -2, where truncation would give -1.
    Player().AddCostValue(eCostType::GEAR, -6, false);
    // GOLD is not kept among the record's currencies, so this adds no entry.
    Player().AddCostValue(eCostType::GOLD, 5);
    EXPECT_EQ(Player().Gear(), -2);
    EXPECT_THAT(counter.shown, ElementsAre(4));
    EXPECT_FALSE(Record().OwnCost.contains(eCostType::GOLD));
}

TEST_F(Currency, SpendingArmsOneUnlockedPopupPackage) {
    tables->Load<PackageTableData>("ID,AppearType,UnLock_Stage\n1,POPUP_CRYSTAL,1\n2,POPUP_CRYSTAL,0\n3,POPUP_GEAR,0");
    Player().AddCostValue(eCostType::CRYSTAL, 10);
    EXPECT_FALSE(Player().CurPopupPackage());
    // Earning armed nothing, but spending does. Package 1 needs a cleared stage, so 2 is taken,
    // and the gear spent next does not replace it with 3.
    Player().AddCostValue(eCostType::CRYSTAL, -10);
    Player().AddCostValue(eCostType::GEAR, -1);
    EXPECT_EQ(Player().CurPopupPackage()->TID(), 2);
    EXPECT_THAT(Shown(), Not(HasSubstr("Open")));

    // With no package active, spending gear arms one and opens it at once.
    Record().ActivePopupPackage = nullptr;
    Player().AddCostValue(eCostType::GEAR, -1);
    EXPECT_THAT(Shown(), HasSubstr("Open PopupPackage"));
}

TEST_F(Currency, FlyingCrystalsAreBookedOnceAndTheCounterEndsOnTheBalance) {
    for (const int amount : {100, 3, 7, 11, 13}) {
        SetBalance(eCostType::CRYSTAL, 0);
        Counter counter;
        // Books the whole amount now; the ten calls below move the counter and leave the balance
        // alone.
        Player().StartUI_AddGetCostValue(eCostType::CRYSTAL, {}, {}, amount, 10);
        EXPECT_EQ(Player().Cash(), amount);
        EXPECT_THAT(counter.shown, IsEmpty());

        for (int i = 0; i < 10; ++i) Player().EndUI_AddCostValue(eCostType::CRYSTAL, amount / 10.0f);
        EXPECT_EQ(counter.shown.front(), amount / 10);
        // Ten float steps of 1.3 need not add up to exactly 13, and a sum just below it would be
        // floored to 12. The last step therefore has to show the balance.
        EXPECT_EQ(counter.shown.back(), amount);
        EXPECT_EQ(Player().Cash(), amount);
    }
}

TEST(RewardList, MergesByKindIdAndGrade) {
    RewardList rewards{{CLIP, 7, 3, 2}};
    UserDataManager::AddRewardData(rewards, CLIP, 1, 7, 3);
    UserDataManager::AddRewardData(rewards, CLIP, 1, 7, 4);
    // Without an ID and a grade the amount joins the first clip entry: 2 + 1 + 5 = 8.
    UserDataManager::AddRewardData(rewards, CLIP, 5);
    EXPECT_EQ(rewards, (RewardList{{CLIP, 7, 3, 8}, {CLIP, 7, 4, 1}}));
}

using StageClear = PlayerFixture;

TEST_F(StageClear, PaysTheOldDropRowAndGrantsWhatTheNewCountUnlocks) {
    Counter counter;
    // Drop row 1 pays 7 gear, 9 crystals and boxes of 1 + 2 clips, which are clip 41 because no
    // other clip starts at grade 1. The new count of 1 unlocks weapon 3, gun 13, survivor 22 and
    // costume 34.
    EXPECT_EQ(Player().ClearStage(), (RewardList{{GEAR, 0, 0, 7},
                                                 {WEAPON, 3, 0, 1},
                                                 {GUN, 13, 0, 1},
                                                 {SURVIVOR, 22, 0, 1},
                                                 {COSTUME, 34, 0, 1},
                                                 {CASH, 0, 0, 9},
                                                 {CLIP, 41, 1, 3}}));
    EXPECT_EQ(Player().Gear(), 17);
    EXPECT_EQ(Player().Cash(), 9);
    EXPECT_TRUE(Player().IsOwnWeapons(3) && Player().IsOwnGun(13) && Player().IsNewCostum(34));
    // The first card becomes the survivor itself and leaves none in the stack.
    EXPECT_EQ(Player().GetUnitInfo(22)->StackCount, 0);
    EXPECT_EQ(Player().CurStageTID(), 102);
    EXPECT_EQ(Player().StageInfo()->DropTable->ID, 2);
    EXPECT_THAT(counter.shown, IsEmpty());
}

TEST_F(StageClear, LeavesOutAMiddleRewardThatWasPaid) {
    // The middle reward covers the 7 gear and the one clip of the first box, so the 2 clips of the
    // second box remain.
    Player().StageInfo()->IsClearMiddle = true;
    EXPECT_EQ(Player().ClearStage().back(), (RewardData{CLIP, 41, 1, 2}));
    EXPECT_EQ(Player().Gear(), 10);
}

TEST_F(StageClear, OfABossPaysCardsOrGearAndSpendsTheFreeKeyFirst) {
    SetScene(eSceneType::Boss);
    tables->SetValue("ClearBoss_01_WeaponTID", 4);
    tables->SetValue("ClearBoss_01_WeaponAmount", 3);
    tables->SetValue("ClearBoss_01_GearValue", 100);
    tables->SetValue("ClearBoss_02_SurvivorTID", 23);
    tables->SetValue("ClearBoss_02_SurvivorAmount", 2);
    SetBalance(eCostType::CASH_BOSS_KEY, 1);
    // Enchants to the top without paying; the gear totals below rely on that.
    const auto finish = [](int tid) {
        while (!Player().IsOwnWeaponMaxEnchant(tid)) Player().GetUserWeaponData(tid)->OnEnchant();
    };

    // Weapon 1 can take no more cards, so the dropped card goes to 2. The 110 gear are the 100 set
    // for the first boss and the usual 10.
    finish(1);
    EXPECT_EQ(Player().ClearStage(),
              (RewardList{{SURVIVOR, 21, 0, 1}, {WEAPON, 2, 0, 1}, {WEAPON, 4, 0, 3}, {GEAR, 0, 0, 110}}));
    // One of the three cards became the weapon.
    EXPECT_EQ(Player().GetUserWeaponData(4)->StackCount, 2);
    EXPECT_EQ(Player().BossKeyFreeCount(), 0);
    EXPECT_EQ(Player().BossKeyCashCount(), 1);

    finish(2);
    finish(4);
    // With the card from the first clear this makes the 6 that bring survivor 21 to level 4. The
    // three owned weapons are at their top too, so no card drops and gear is paid instead.
    Player().AddSurvivorUnit(21, 5);
    Player().AllUnitLevelup();
    EXPECT_EQ(Player().ClearStage(), (RewardList{{SURVIVOR, 23, 0, 2}, {GEAR, 0, 0, 20}}));
    EXPECT_EQ(Player().Gear(), 140);

    // The first two clears used up both keys. This one still counts, and the total stays at 0
    // instead of going below.
    Player().ClearStage();
    EXPECT_EQ(Player().BossKeyTotalCount(), 0);
    EXPECT_EQ(Player().BossStageInfo()->RealDiffculty, 4);
}

using BattleProgress = PlayerFixture;

TEST_F(BattleProgress, EnergyFollowsTheLevelAndTheCostumes) {
    tables->SetValue("Energy_Regen", 5000, true);
    tables->SetValue("Energy_RegenP", 2500, true);
    tables->SetValue("Energy_Need_Gold", 10);
    tables->SetValue("Energy_UpgradeP", 15000, true);
    BattlePlayData& play = *Player().PlayData();
    EXPECT_EQ(play.EnergyUpgradeCost(), 10);

    play.EnergyLevel = 2;
    Player().AddCostume(33);
    play.StartGame();
    // Counted in parts of 10000, level 2 gives 0.5 + 2 x 0.25 = 1, and the costume's 500 raise it
    // by 5 percent.
    EXPECT_FLOAT_EQ(play.EnergyRegen(), 1.05f);
    // 45 x 1.05 = 47.25 and, for the cost, 10 x 1.5 x 1.5 = 22.5; both lose their fraction.
    EXPECT_EQ(play.EnergyAdsRegen(), 47);
    EXPECT_EQ(play.EnergyUpgradeCost(), 22);
}

TEST_F(BattleProgress, DefeatsEarnARouletteOnceOneIsUnlocked) {
    tables->SetValue("RouletteAppearCount", 2);
    tables->Load<RouletteTableData>("ID,Type,Unlock_Stage\n1,NONE,0\n2,ENERGY,1");
    BattlePlayData& play = *Player().PlayData();
    // Not counted, because row 2 waits for a cleared stage and row 1 has the type NONE.
    play.Failed();
    EXPECT_EQ(play.FaileCount, 0);

    Player().ClearStage();
    play.Failed();
    play.Failed();
    play.StartGame();
    EXPECT_FALSE(play.ActiveRoulet);

    // The two defeats before this left no roulette at the next start. With this number set, one
    // more defeat brings row 2.
    play.LastBarrackNumber = 1;
    play.StartGame();
    play.Failed();
    EXPECT_EQ(play.ActiveRoulet, RowOf<RouletteTableData>(2));
    EXPECT_EQ(play.FaileCount, 2);
}

}  // namespace
