/*
 * Tests what the player can draw, buy or be given: clips, boss keys, products, package steps, gold
 * for ads and offerwall crystals. A purchase has to pass its checks of price, limit, waiting time
 * or network before anything is paid or granted. The results are read from balances, clip stacks
 * and diagnostic lines. Gachas 61 and 62 share a count in the record that brings an epic clip on
 * the 50th draw.
 */
#include "platform/services/OfferwallService.h"
#include "player/PlayerFixture.h"

namespace {

using enum eRewardType;

class Shop : public PlayerFixture {
protected:
    Shop() {
        tables->Load<GachaTableData>(
            R"(ID,Type,GroupID,GachaCount_04,Rate_01,Need_Type,Need_Value,BuyType,Limits,Limits_Time
            61,ALL,1,50,1,CRYSTAL,10,DAILY,1,0
            62,ALL,1,50,1,AD,0,DAILY,3,60
            63,LEADER,0,0,1,CRYSTAL,10,NONE,0,0
            64,ALL,0,0,0,CRYSTAL,10,NONE,0,0)");
        SetBalance(eCostType::CRYSTAL, 125);
    }

    static bool Pull(int id, bool isTen = false) { return Player().OnBuyGachaItem(isTen, RowOf<GachaTableData>(id)); }

    static int ClipCount(eGradeType grade) {
        int count = 0;
        for (const auto& clip : Player().OwnClipDatas())
            count += eGradeType(clip->Grade) == grade ? clip->StackCount : 0;
        return count;
    }

    static RewardList Grant(eProductType type, int value) {
        // The row exists only during this call, so nothing that is granted may keep a pointer to
        // it.
        ProductItemTableData item;
        item.Type = type;
        item.Value = value;
        RewardList rewards;
        return Player().OnAddProductItems(rewards, std::array<const ProductItemTableData*, 1>{&item});
    }
};

TEST_F(Shop, ATenPullGivesElevenAndCarriesThePityOver) {
    // Counting on from 45, the fifth of the eleven draws is number 50: it gives the epic clip and
    // sets the count to 0. The other six leave it at 6.
    Record().GachaCount_01[1] = 45;
    EXPECT_TRUE(Pull(61, true));
    EXPECT_EQ(ClipCount(eGradeType::NORMAL), 10);
    EXPECT_EQ(ClipCount(eGradeType::EPIC), 1);
    EXPECT_EQ(Player().GachaCount(1), 6);
    EXPECT_THAT(Shown(), HasSubstr("Open GachaReward 61"));

    // The eleven draws cost ten times 10 crystals, and the 25 left cannot pay that again.
    EXPECT_FALSE(Pull(61, true));
    EXPECT_THAT(Shown(), HasSubstr("short of CRYSTAL"));
    EXPECT_EQ(Player().Cash(), 25);
}

TEST_F(Shop, TheGachasOfAGroupShareTheirPity) {
    Record().GachaCount_01[1] = 48;
    // The count goes from 48 to 49 here and to 50 with the other gacha below.
    Pull(61);
    EXPECT_EQ(ClipCount(eGradeType::EPIC), 0);
    Pull(62);
    EXPECT_EQ(ClipCount(eGradeType::EPIC), 1);
    EXPECT_EQ(Player().GachaCount(1), 0);
}

TEST_F(Shop, AnAdGachaHasACoolDownAndADailyLimit) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Pull(62));
        EXPECT_FALSE(Pull(62));
        Pass(61s);
    }
    // The 60 seconds have passed, so it is the daily limit of 3 that refuses this draw.
    EXPECT_FALSE(Pull(62));
    Pass(24h);
    // Pass() runs no frame, so the player gets a few to notice the new day.
    RunFor(2);
    EXPECT_TRUE(Pull(62, true));
    // The count began again at 0 with the new day. A ten pull adds its eleven draws at once, even
    // beyond the limit of 3.
    EXPECT_EQ(Player().GetBuyProductCount(62), 11);
}

TEST_F(Shop, ADrawWithoutCandidatesTakesNoPayment) {
    // Row 63 draws leader clips of grade 1, but clip 44 starts at grade 2. Row 64 has a rate of 0.
    EXPECT_FALSE(Pull(63) || Pull(64));
    EXPECT_EQ(Player().Cash(), 125);
    EXPECT_THAT(log.TakeErrors(), HasSubstr("lacks clips"));
}

TEST_F(Shop, CurrencyOffersTestPriceNetworkAndLimit) {
    tables->Load<ProductItemTableData>("ID,Group_ID,Type,Value\n1,1,CASH_BOSS_KEY,2");
    tables->Load<CurrencyTableData>(R"(ID,Type,Item_Group_ID,Need_Type,Need_Value,BuyType,Limits
        71,CASH_BOSS_KEY,1,CRYSTAL,100,NONE,0
        72,CASH_BOSS_KEY,1,FREE,0,DAILY,1)");
    // Tries twice, so that the second purchase meets the price or the limit.
    const auto keysAfterTwo = [](int id) {
        for (int i = 0; i < 2; ++i) Player().OnBuyCurrencyItem(RowOf<CurrencyTableData>(id));
        return Player().BossKeyCashCount();
    };
    // 125 crystals pay for one of the two purchases, which brings 2 keys.
    EXPECT_EQ(keysAfterTwo(71), 2);
    EXPECT_EQ(Player().Cash(), 25);
    EXPECT_EQ(Player().GetBuyProductData(71)->ShopType, eShopType::KEY);
    SetOnline(false);
    EXPECT_EQ(keysAfterTwo(72), 2);
    SetOnline(true);
    // The refused attempts offline did not use up the day's single purchase, so one of these two
    // succeeds: 2 + 2 = 4.
    EXPECT_EQ(keysAfterTwo(72), 4);
}

TEST_F(Shop, ProductsThatNothingCanTakeTurnIntoCurrency) {
    EXPECT_EQ(Grant(eProductType::COSTUME, 33), (RewardList{{COSTUME, 33, 0, 1}}));
    // A second costume 33 is worth its price of 40 crystals. Costume 34 is unlocked by clearing
    // and has no price, so its double turns into 10 gear.
    EXPECT_EQ(Grant(eProductType::COSTUME, 33), (RewardList{{CASH, 0, 0, 40}}));
    Grant(eProductType::COSTUME, 34);
    EXPECT_EQ(Grant(eProductType::COSTUME, 34), (RewardList{{GEAR, 0, 0, 10}}));

    // Survivor 21 is the only one owned and gets all 6 cards, just enough for level 4. Later cards
    // find no taker and become gear.
    EXPECT_EQ(Grant(eProductType::SURVIVOR_GACHA, 6), (RewardList{{SURVIVOR, 21, 0, 6}}));
    Player().AllUnitLevelup();
    EXPECT_EQ(Grant(eProductType::SURVIVOR_GACHA, 2), (RewardList{{GEAR, 0, 0, 10 + 2 * 5}}));

    for (const auto& weapon : Player().OwnWeapons()) {
        while (!weapon->IsMaxEnchant()) weapon->OnEnchant();
    }
    // With both weapons at their top, 3 cards turn into 3 x 5 gear.
    EXPECT_EQ(Grant(eProductType::GACHA_WEAPONE, 3), (RewardList{{GEAR, 0, 0, 15}}));
    EXPECT_EQ(Player().Gear(), 10 + 10 + 20 + 15);
    EXPECT_EQ(Player().Cash(), 165);
}

TEST_F(Shop, PopupPackageStepsAreTakenInOrder) {
    tables->Load<ProductItemTableData>("ID,Group_ID,Type,Value\n1,1,AD_SKIP,1");
    tables->Load<PackageTableData>("ID,AppearType\n1,POPUP_CRYSTAL");
    tables->Load<PopupPackageTableData>("ID,Number,Item_Group_ID\n1,1,1\n2,2,1");
    const auto take = [](int id) { return Player().OnRewardPopupPackage(RowOf<PopupPackageTableData>(id)); };
    // No package is active until the draw below spends crystals and arms one.
    EXPECT_FALSE(take(1));
    Pull(61);
    EXPECT_FALSE(take(2));
    EXPECT_THAT(Shown(), HasSubstr("PopupPackage_03"));
    EXPECT_TRUE(take(1) && take(2));
    EXPECT_FALSE(take(2));
    EXPECT_EQ(Player().AdSkipCount(), 7);
}

TEST_F(Shop, GoldForAnAdCoolsDownPerBattleMode) {
    tables->SetValue("GoldAdsDelay", 300);
    Player().UseGoldAds();
    // One second short of the delay in the stage scene. The boss scene has a wait of its own, and
    // 2 seconds later the stage's 300 are over.
    Pass(299s);
    EXPECT_FALSE(Player().IsCanGold());
    SetScene(eSceneType::Boss);
    EXPECT_TRUE(Player().IsCanGold());
    SetScene(eSceneType::Stage);
    Pass(2s);
    EXPECT_TRUE(Player().IsCanGold());
}

TEST_F(Shop, OfferwallRewardsRoundHalvesToEven) {
    // Rounding halves up would book 3 + 4 crystals; rounding them to even books 2 + 4.
    Player().OnOfferwallReward({.TotalRevenue = 0, .VirtualCurrencyReward = 2.5});
    Player().OnOfferwallReward({.TotalRevenue = 0, .VirtualCurrencyReward = 3.5});
    // Amounts that are negative, far too large, infinite or not a number book nothing.
    for (const double bad : {-50.0, 1e300, HUGE_VAL, std::nan("")})
        Player().OnOfferwallReward({.VirtualCurrencyReward = bad});
    EXPECT_EQ(Player().Cash(), 125 + 2 + 4);
}

}  // namespace
