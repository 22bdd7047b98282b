/*
 * Checks how packages, free offers, ticket packs and draw results appear in the shop tab, the
 * quick package popup and the draw screen. Tests replace the package table with a few rows, add
 * purchase records with a chosen age and count, and open the screen again to see the effect. Names
 * serve as the evidence: the texts loaded in SetUp turn the keys A, B and C into Starter Kit, Road
 * Kit and Boss Kit.
 */
#include "engine/scene/Node.h"
#include "player/Lookup.h"
#include "player/clock/ServerTime.h"
#include "player/record/ShopRecords.h"
#include "player/record/UserDatas.h"
#include "player/stats/StageInfoData.h"
#include "screens/RewardOpenData.h"
#include "screens/lobby/UILobby.h"
#include "support/BattleFixture.h"
#include "support/TestTables.h"
#include "tables/rows/ClipTables.h"

namespace {

using namespace std::chrono_literals;
using eUIType::GachaReward;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

constexpr eUIType Shop = eUIType::Lobby, Offer = eUIType::QuickPackage;

class ShopScreensTest : public BattleFixture {
protected:
    void SetUp() override {
        // The stage and the clear count open the shop and packages with an unlock stage of 0,
        // while rows that ask for stage 99 stay locked.
        EnterStage(FirstStage + 5);
        User().UserData->StageInfo->RealStageClearCount = 6;
        TestTables().LoadTexts("A,Starter Kit\nB,Road Kit\nC,Boss Kit\nINFO,Crystals and gear for the road ahead.");
    }

    static void LoadPackages(std::string_view rows) {
        // The active popup package belongs to a row of the table that is about to be replaced, so
        // it is dropped first.
        User().UserData->ActivePopupPackage = nullptr;
        TestTables().Load<PackageTableData>(fmt::format(
            "ID,Name,Slot,GroupID,Next_ID,AppearType,IsOnceBuy,BuyType,Limits,Prefab_Path,UnLock_Stage,Info\n{}",
            rows));
    }

    // A count of 0 records a package as offered but not bought. The record is held by a shared
    // pointer, so the returned reference stays valid when later purchases make the list grow, and
    // tests use it to change the record afterwards.
    static BuyProductData& Bought(int tid, int count, TimeSpan ago = {}) {
        return *User().UserData->BuyProducts.emplace_back(
            std::make_shared<BuyProductData>(BuyProductData{.ShopType = eShopType::PACKAGE,
                                                            .TID = tid,
                                                            .BuyCount = count,
                                                            .BuyTicksUTC = ToTicks(ServerTime::UtcNow() - ago)}));
    }

    /// No frame runs, so cells that have to be loaded are still on their way.
    static void RefreshShop() { Screens().ActiveUI(Shop, Lobby::Data{.PageType = ePartsType::SHOP}); }
    void OpenShop() {
        RefreshShop();
        Settle();
    }

    /// The names on the package cells, from the top.
    static std::vector<std::string> Packages() {
        std::vector<std::string> names;
        // Cells are numbered from 1 without gaps, so the first number that is not found ends the
        // list; a shop without packages gives an empty one.
        for (int i = 1;; ++i) {
            const std::string cell = fmt::format("Offers/Banner#{}", i);
            if (!FindNode(Screens().Get<UILobby>()->GetNode(), cell)) return names;
            names.push_back(TextOf(Shop, cell + "/Name"));
        }
    }

    void OpenOffer(int tid) {
        Screens().ActiveUI(Offer, QuickPackage::UIData{.Table = RowOf<PackageTableData>(tid)});
        RunFor(1);
    }
};

TEST_F(ShopScreensTest, PackagesAreListedBySlotAndAChainOffersItsFirstUnsoldOne) {
    // Slot 1 comes before slot 2, so Boss Kit leads. Row 2 waits behind row 1 in the chain, row 4
    // is locked until stage 99, and row 5 belongs to a group that has no record yet.
    LoadPackages(R"(1,A,2,0,2,SHOP,False,NONE,1,Banner,0,INFO
                    2,B,2,0,0,SHOP,False,NONE,1,Banner,0,INFO
                    3,C,1,0,0,SHOP,False,NONE,1,Banner,0,INFO
                    4,A,0,0,0,SHOP,False,NONE,1,Banner,99,INFO
                    5,A,0,7,0,GROUP_SHOP,False,NONE,1,Banner,0,INFO)");
    OpenShop();
    EXPECT_THAT(Packages(), ElementsAre("Boss Kit", "Starter Kit"));
    Bought(1, 1);
    OpenShop();
    EXPECT_THAT(Packages(), ElementsAre("Boss Kit", "Road Kit"));
    Bought(2, 1);
    Bought(3, 1);
    OpenShop();
    EXPECT_THAT(Packages(), IsEmpty());
}

TEST_F(ShopScreensTest, ARefreshDuringALoadLeavesOneCellForEachRowThatHasATemplate) {
    LoadPackages(R"(1,A,1,0,0,SHOP,False,NONE,1,Banner,0,INFO
                    2,B,2,0,0,SHOP,False,NONE,1,Missing,0,INFO
                    3,C,3,0,0,SHOP,False,NONE,1,Banner,0,INFO
                    4,B,4,0,0,SHOP,False,NONE,1,Banner,0,INFO)");
    RefreshShop();
    // Proves that the first refresh is still loading; otherwise the second would not overlap it.
    ASSERT_THAT(Packages(), IsEmpty());
    // Package 1 is sold while its cell loads. The second refresh must leave it out and must not
    // double the cells of rows 3 and 4, which both refreshes ask for.
    Bought(1, 1);
    OpenShop();
    EXPECT_THAT(Packages(), ElementsAre("Boss Kit", "Road Kit"));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("Package 2 has no cell"));
}

TEST_F(ShopScreensTest, TheArrowsWrapAroundAGroupThatLeavesWithItsFirstPurchase) {
    LoadPackages(R"(1,A,1,7,0,GROUP_SHOP,True,NONE,1,Banner,0,INFO
                    2,B,1,7,0,GROUP_SHOP,True,NONE,1,Banner,0,INFO
                    3,C,1,7,0,GROUP_SHOP,True,NONE,1,Banner,0,INFO)");
    // The record without a purchase is what brings the group into the shop, starting at package 1.
    // Left then wraps to 3 and Right wraps back to 1. Buying package 2 removes the whole group,
    // though 1 and 3 are unsold.
    Bought(1, 0);
    OpenShop();
    Shot("shop-package");
    Tap(Shop, "Offers/Left");
    EXPECT_THAT(Packages(), ElementsAre("Boss Kit"));
    Tap(Shop, "Offers/Right");
    EXPECT_THAT(Packages(), ElementsAre("Starter Kit"));
    Bought(2, 1);
    OpenShop();
    EXPECT_THAT(Packages(), IsEmpty());
}

TEST_F(ShopScreensTest, ASoldOutPackageCountsDownAndRestsOnceItsPeriodHasPassed) {
    LoadPackages("1,A,1,0,0,SHOP,False,WEEKLY,1,Banner,0,INFO");
    // A week less one second is 6 days, 23 hours, 59 minutes and 59 seconds, and the seconds are
    // not shown at this length.
    BuyProductData& purchase = Bought(1, 1, 1s);
    OpenOffer(1);
    EXPECT_EQ(TextOf(Offer, "Remaining"), "06d 23h 59m");
    Shot("quick-package-sold-out");

    // This leaves three seconds of the week. The last digit is left open in the check because
    // opening the offer already uses up some of them. Four seconds later the countdown is blank,
    // but the sold out mark remains until the offer is opened again.
    purchase.BuyTicksUTC = ToTicks(ServerTime::UtcNow() - 7 * 24h + 3s);
    OpenOffer(1);
    EXPECT_THAT(TextOf(Offer, "Remaining"), HasSubstr("00m 0"));
    RunFor(4);
    EXPECT_EQ(TextOf(Offer, "Remaining"), "");
    EXPECT_TRUE(IsShown(Offer, "SoldOut"));
}

TEST_F(ShopScreensTest, AQuickPackageIsMarkedAsOfferedAndStepsOverLockedOnes) {
    LoadPackages(R"(1,A,1,7,0,GROUP_SHOP,True,NONE,1,Banner,0,INFO
                    2,B,1,7,0,GROUP_SHOP,True,NONE,1,Banner,99,INFO
                    3,C,1,7,0,GROUP_SHOP,True,NONE,1,Banner,0,INFO)");
    BuyProductData& offer = Bought(1, 0);
    offer.IsAppear = false;
    OpenOffer(1);
    EXPECT_TRUE(offer.IsAppear);
    Shot("quick-package");
    // Package 2 is next in the group but locked until stage 99, so the step goes on to 3.
    Tap(Offer, "Right");
    EXPECT_EQ(TextOf(Offer, "Name"), "Boss Kit");
    Tap(Offer, "Close");
    EXPECT_FALSE(IsOpen(Offer));
}

TEST_F(ShopScreensTest, AQuickPackageWithoutItsTemplateLogsAndCloses) {
    LoadPackages(R"(1,A,1,7,0,GROUP_SHOP,True,NONE,1,Missing,0,INFO
                    2,B,1,7,0,GROUP_SHOP,True,NONE,1,Banner,0,INFO)");
    OpenOffer(1);
    EXPECT_FALSE(IsOpen(Offer));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("Package 1 has no cell"));

    // The missing template can also be reached by an arrow: from package 2, Left leads to 1, which
    // must log and close just as opening it directly does.
    OpenOffer(2);
    Tap(Offer, "Left");
    EXPECT_FALSE(IsOpen(Offer));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("Package 1 has no cell"));
}

TEST_F(ShopScreensTest, AFreeOfferCountsDownItsCoolDownAndComesBack) {
    // The helper records a package, so the type is changed to that of the crystal offer. A
    // purchase 295 seconds old with 5 seconds to wait means a cool-down of 300, and one of five
    // uses is gone.
    Bought(4001, 1, 295s).ShopType = eShopType::CRYSTAL;
    OpenShop();
    EXPECT_THAT(TextOf(Shop, "Crystals/Left"), HasSubstr("4/5"));
    EXPECT_EQ(TextOf(Shop, "Crystals/Wait"), "00m 05s");
    RunFor(2);
    EXPECT_EQ(TextOf(Shop, "Crystals/Wait"), "00m 03s");
    RunFor(4);
    EXPECT_FALSE(IsShown(Shop, "Crystals/Waiting"));
}

TEST_F(ShopScreensTest, ATicketPackLosesItsBadgeWithTheFirstPurchase) {
    TestTables().Load<CurrencyTableData>(R"(ID,Type,Item_Group_ID,Need_Type,Need_Value,Name,Icon
                                            1,AD_SKIP,403,CRYSTAL,70,CURRENCY_TICKET,Icon_Ticket_01)");
    // Brings the balance to exactly 100 whatever it was, so the price of 70 leaves 30.
    User().AddCostValue(eCostType::CRYSTAL, 100 - User().Cash());
    OpenShop();
    EXPECT_TRUE(IsShown(Shop, "Tickets_Pack_0/Badge"));
    finger.Reach(NodeOf(Shop, "Tickets_Pack_0/Buy"));
    Shot("shop-ticket-pack");
    Tap(Shop, "Tickets_Pack_0/Buy");
    EXPECT_EQ(User().Cash(), 30);
    EXPECT_FALSE(IsShown(Shop, "Tickets_Pack_0/Badge"));
}

TEST_F(ShopScreensTest, TheResultOfADrawTakesNoInputUntilItsLastCardIsOut) {
    RewardList draws;
    // The eleven draws run through grades 1 to 6 and begin again. Draw 2 has grade 3 and draw 3
    // has grade 4, which is where the shine checked below begins.
    for (int i = 0; i < 11; ++i) draws.push_back({eRewardType::CLIP, 9001 + i % 6, 1 + i % 6, 1});
    User().AddCostValue(eCostType::CRYSTAL, 100 - User().Cash());
    UIMono& result = Open(GachaReward, Gacha::Data{.Items = draws, .GachaTable = RowOf<GachaTableData>(3001)});
    // All three ways to act are tried before the cards are out: drawing again, the back key and
    // the close button. The screen must stay open and the crystals untouched.
    result.OnClick("ONCE");
    PressBack();
    Tap(GachaReward, "Close");
    EXPECT_TRUE(IsOpen(GachaReward));
    EXPECT_FALSE(IsShown(GachaReward, "ONCE"));
    EXPECT_EQ(User().Cash(), 100);

    RunFor(1.5);
    Shot("gacha-grades");
    EXPECT_FALSE(IsShown(GachaReward, "Draws_Draw_2/Shine"));
    EXPECT_TRUE(IsShown(GachaReward, "Draws_Draw_3/Shine"));
    // 100 crystals do not pay for this, so the old cards, up to the eleventh, have to stay.
    Tap(GachaReward, "TEN");
    EXPECT_TRUE(IsShown(GachaReward, "Draws_Draw_10")) << "a draw that cannot be paid changes nothing";
    PressBack();
    EXPECT_FALSE(IsOpen(GachaReward));
}

}  // namespace
