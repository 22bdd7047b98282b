/*
 * Checks that the daily reset runs once per day, whichever of a frame, a load or a late clock sync
 * notices the change, and what it renews or drops. The clock starts at 09:00, so Pass(15h) reaches
 * midnight; Pass only moves time, while RunFor lets the game react. The attendance count serves as
 * the number of resets. The later tests call the record's reset methods directly, without waiting
 * for a midnight to be noticed.
 */
#include "player/PlayerFixture.h"

namespace {

class DayChange : public PlayerFixture {
protected:
    // Leaves a save from the first day, so that a later load finds a record older than the new
    // day.
    DayChange() { Player().OnSave(false, 0); }

    /// Early in the first week, each reset counts one attendance day.
    static int ResetCount() { return Record().AttendData->AttendDays; }

    static void Buy(eShopType shopType, int tid, int count) {
        // The purchase is stamped with the game's clock, so a later Pass makes it age.
        Record().BuyProducts.push_back(std::make_shared<BuyProductData>(
            BuyProductData{shopType, true, tid, count, ToTicks(ServerTime::UtcNow())}));
    }

    static std::vector<int> Purchases() {
        std::vector<int> ids;
        for (const auto& purchase : Record().BuyProducts) ids.push_back(purchase->TID);
        return ids;
    }
};

TEST_F(DayChange, RenewsTheDailyContentAtMidnight) {
    SetBalance(eCostType::FREE_BOSS_KEY, 0);
    Player().BossStageInfo()->IsCanADS = false;
    Record().PatrolData->AdsCount = 2;
    Record().MissionDatas.clear();
    const auto seeds = Record().RndData->RndValues;

    // This is 23:59:55. Three seconds of frames stay within the day, and six more cross into the
    // next.
    Pass(15h - 5s);
    RunFor(3);
    EXPECT_EQ(ResetCount(), 0);
    RunFor(6);
    EXPECT_EQ(ResetCount(), 1);
    EXPECT_EQ(Player().BossKeyFreeCount(), 1);
    EXPECT_TRUE(Player().IsCanBossKeyADS());
    EXPECT_EQ(Record().PatrolData->AdsCount, 0);
    EXPECT_EQ(Record().MissionDatas.size(), 2u);
    EXPECT_NE(Record().RndData->RndValues, seeds);

    SetBalance(eCostType::FREE_BOSS_KEY, 2);
    Pass(24h);
    RunFor(2);
    EXPECT_EQ(ResetCount(), 2);
    // The reset fills free keys up to 1 but does not take away a surplus: 0 became 1, and 2 stays
    // 2.
    EXPECT_EQ(Player().BossKeyFreeCount(), 2);
}

TEST_F(DayChange, HappensOnceWhenALoadAndTheClockBothNoticeIt) {
    Pass(14h);
    Player().ReloadUserData();
    EXPECT_EQ(ResetCount(), 0);
    Pass(2h);
    Player().ReloadUserData();
    EXPECT_EQ(ResetCount(), 1);
    RunFor(2);
    EXPECT_EQ(ResetCount(), 1);
    EXPECT_FALSE(ServerTime::IsEndToday());
}

TEST_F(DayChange, SurvivesASaveJustAfterMidnight) {
    Pass(16h);
    Player().OnPause(false);
    // It is 01:00 and the reset is still due. A save at this point must not mark the new day as
    // handled, or the load below would skip it.
    EXPECT_EQ(ResetCount(), 0);
    SaveAndReload();
    EXPECT_EQ(ResetCount(), 1);
}

TEST_F(DayChange, IsNotSkippedByAClockThatSyncsAfterMidnight) {
    SetOnline(false);
    Pass(16h);
    SetOnline(true);
    Connect();
    EXPECT_TRUE(ServerTime::IsEndToday());
    RunFor(2);
    EXPECT_EQ(ResetCount(), 1);
}

TEST_F(DayChange, CatchesUpAfterAnOfflineStart) {
    options.simulatedStart = *options.simulatedStart + 24h;
    RestartGame();
    SetOnline(false);
    Connect();
    Player().LoadUserData();
    Player().OnSave(false, 0);
    // A day has passed by the device's clock, but without server time neither the load nor the
    // save may count it. The reset waits for the connect below.
    EXPECT_EQ(ResetCount(), 0);
    EXPECT_THAT(log.TakeErrors(), HasSubstr("CanNot_ServerTime"));

    SetOnline(true);
    Connect();
    RunFor(2);
    EXPECT_EQ(ResetCount(), 1);
}

TEST_F(DayChange, DrawsMissionsOfUnlikeTypesWhileThereAreAny) {
    tables->SetValue("DailyMissionCount", 4);
    tables->Load<MissionTableData>("ID,NumberMin,Type\n1,1,GET_GOLD\n2,2,GET_GOLD\n3,2,KILL_ENEMY\n4,2,USE_ENERGY");
    // The draw is random, so it is repeated to catch an order that is right only by chance.
    for (int day = 0; day < 10; ++day) {
        Record().NewMission();
        const auto& missions = Record().MissionDatas;
        ASSERT_EQ(missions.size(), 4u);
        // Missions 1, 3 and 4 have three different types. Mission 2 repeats GET_GOLD, so it is
        // left for the fourth place.
        EXPECT_THAT((std::set{missions[0]->TID(), missions[1]->TID(), missions[2]->TID()}), ElementsAre(1, 3, 4));
        EXPECT_EQ(missions[3]->Num, 4);
    }
}

TEST_F(DayChange, DropsPurchasesWhosePeriodIsOver) {
    tables->Load<CurrencyTableData>("ID,BuyType,Limits_Time\n1,DAILY,0\n2,ONCE,0\n3,WEEKLY,0\n4,TIME,20");
    tables->Load<PackageTableData>("ID,BuyType,IsOnceBuy\n5,DAILY,true\n6,DAILY,true\n7,MONTH,false");
    tables->Load<GachaTableData>("ID,BuyType\n8,DAILY");
    for (int tid : {1, 2, 3, 4, 91}) Buy(eShopType::KEY, tid, 1);
    // Packages 5 and 6 have equal rows and differ only in the count bought. The one with a count
    // of 0 is kept, the other goes with the day.
    Buy(eShopType::PACKAGE, 5, 0);
    for (int tid : {6, 7, 92}) Buy(eShopType::PACKAGE, tid, 1);
    Buy(eShopType::GACHA, 8, 1);
    Buy(eShopType::PASS, 93, 1);

    Pass(15h);
    Record().ResetBuyDatas();
    // Besides the daily ones, 91 and 92 are dropped because their tables have no such row. Number
    // 4 lasts 20 hours and only 15 have passed.
    EXPECT_THAT(Purchases(), ElementsAre(2, 3, 4, 5, 7, 93));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("ResetBuyData"));
    Pass(6 * 24h);
    Record().ResetBuyDatas();
    // A full week after the first midnight, the weekly 3 is over and 4 is far past its 20 hours,
    // while the monthly 7 still runs.
    EXPECT_THAT(Purchases(), ElementsAre(2, 5, 7, 93));
}

TEST_F(DayChange, ReplacesAnExpiredPopupPackageOrClearsIt) {
    tables->Load<PackageTableData>("ID,AppearType,BuyType\n1,POPUP_GEAR,ONCE\n2,SHOP,ONCE\n3,POPUP_CRYSTAL,WEEKLY");
    Player().AddCostValue(eCostType::GEAR, -1);
    Record().DayReset(true);
    // The reset does not offer package 1 again, and 2 is no popup, which leaves 3. Being weekly,
    // it also outlasts the next reset.
    EXPECT_EQ(Player().CurPopupPackage()->TID(), 3);
    Record().DayReset(true);
    EXPECT_EQ(Player().CurPopupPackage()->TID(), 3);

    tables->Load<PackageTableData>("ID,AppearType,BuyType\n1,POPUP_GEAR,ONCE");
    NewPlayer();
    Player().AddCostValue(eCostType::GEAR, -1);
    Record().DayReset(true);
    EXPECT_FALSE(Player().CurPopupPackage());
}

TEST_F(DayChange, StepsTheAttendance) {
    const struct {
        int days;
        std::vector<int> claimed;
        int daysAfter;
        size_t claimedAfter;
    } cases[] = {
        {5, {1}, 6, 1},            // an ordinary day
        {6, {1, 3, 7}, 6, 3},      // the week waits for its last row
        {6, {1, 3, 7, 70}, 7, 0},  // the next week
        {13, {8, 14}, 7, 0},       // after the last week comes the second
    };
    for (const auto& [days, claimed, daysAfter, claimedAfter] : cases) {
        AttendData attendance{true, days, false, claimed};
        attendance.ResetDays();
        EXPECT_EQ(attendance.AttendDays, daysAfter) << days;
        EXPECT_EQ(attendance.AttendRewardTIDs.size(), claimedAfter) << days;
        // Both flags are renewed in every case, even when the day count stands still at 6.
        EXPECT_TRUE(attendance.IsAds && !attendance.IsTodayShow);
    }
}

}  // namespace
