/*
 * Covers the rewards that build up over days: missions and their pass, attendance, and the patrol
 * that banks goods by the hour. Each fixture loads small tables whose amounts make the source of a
 * reward visible in the final balance. Tests move the clock with Pass or set the record's counters
 * directly, claim through Player() or the patrol controller, and then claim again to see that
 * nothing is paid twice.
 */
#include "player/PlayerFixture.h"
#include "player/rules/PatrolController.h"
#include "tables/rows/GuideTables.h"

namespace {

using enum eRewardType;

class Missions : public PlayerFixture {
protected:
    Missions() {
        tables->SetValue("ClearMissionPassExp", 5);
        tables->SetValue("MaxMissionPassExp", 20);
        tables->Load<UnlockTableData>("ID,NeedStage\n1,2");
        // The values 1, 10 and 100 keep the claims apart in a sum, since each product shows up in
        // its own digit.
        tables->Load<ProductItemTableData>("ID,Type,Value\n1,AD_SKIP,1\n2,AD_SKIP,10\n3,AD_SKIP,100");
        tables->Load<PassTableData>("ID,Type,FreeItemGroupID,BuyItemGroupID,UnLockTID\n1,MISSION,1,2,1");
        tables->Load<PassItemTableData>("ID,GroupID,Level,Item_ID\n1,1,1,1\n2,1,1,3\n3,2,1,2\n4,1,2,3");
    }

    static bool Claim(int id) { return Player().OnGetPassReward(RowOf<PassItemTableData>(id)); }
};

TEST_F(Missions, OnlyTheCurrentOneProgressesAndItsClaimFeedsThePass) {
    Player().ClearStage();
    // A claim adds 5 to this 19, and a level takes 20, so the pass ends at level 2 with 4 left
    // over.
    Player().MissionPassData()->Exp = 19;
    Player().OnShowADS(nullptr, "Test");
    Player().UpdateMission(eMissionType::GET_GOLD, 60);
    EXPECT_FALSE(Player().OnCompleteMission({}, {}));
    EXPECT_THAT(Shown(), HasSubstr("Toast MISSION_02"));

    Player().UpdateMission(eMissionType::GET_GOLD, 60);
    // Two updates of 60 would make 120, but progress stops at the mission's goal of 100.
    EXPECT_EQ(Player().CurMissionData()->Value, 100);
    EXPECT_TRUE(Player().OnCompleteMission({}, {}));
    EXPECT_EQ(Player().Cash(), 109);
    EXPECT_EQ(Player().MissionPassLevel(), 2);
    EXPECT_EQ(Player().MissionPassData()->Exp, 4);

    // The ad shown at the start did not count towards this mission, because it was not the current
    // one then.
    EXPECT_EQ(Player().CurMissionData()->Value, 0);
    Player().OnShowADS(nullptr, "Test");
    EXPECT_EQ(Player().CurMissionData()->Value, 1);
}

TEST_F(Missions, PassItemsOfBothTracksAreClaimedOnceAndOnlyOnline) {
    EXPECT_FALSE(Claim(1));
    Player().ClearStage();
    // Row 4 needs pass level 2, and the pass is still at level 1.
    EXPECT_FALSE(Claim(4));
    SetOnline(false);
    EXPECT_FALSE(Claim(1) || Player().OnAllGetPassReward());
    SetOnline(true);

    EXPECT_TRUE(Claim(1));
    EXPECT_FALSE(Claim(1));
    SaveAndReload();
    EXPECT_TRUE(Player().OnAllGetPassReward());
    EXPECT_FALSE(Player().OnAllGetPassReward());
    // The player starts with 5, row 1 adds 1 and row 3 from the other track adds 10. Row 2 shares
    // the group and level of row 1, so its 100 is not paid as well.
    EXPECT_EQ(Player().AdSkipCount(), 5 + 1 + 10);
}

using Attendance = PlayerFixture;

TEST_F(Attendance, AnAdOpensTheNextDayAndTheLastDayIsABundle) {
    const auto* third = RowOf<AttendTableData>(3);
    // The stored count is one behind the day: 1 means day 2, so the third row is tomorrow's and
    // needs the ad.
    Record().AttendData->AttendDays = 1;
    EXPECT_FALSE(Player().OnRewardAttend(third));
    EXPECT_TRUE(Player().IsCanAdsAttend(third));
    Player().OnAttendADS();
    EXPECT_EQ(Player().OnRewardAttend(third), (RewardList{{GEAR, 0, 0, 3}}));
    EXPECT_FALSE(Player().OnRewardAttend(third));
    EXPECT_EQ(Player().Gear(), 13);

    Record().AttendData->AttendDays = 5;
    EXPECT_FALSE(Player().OnRewardAttendLastDay());
    Record().AttendData->AttendDays = 6;
    EXPECT_EQ(Player().AttendDays(), 7);
    EXPECT_EQ(Player().OnRewardAttendLastDay(), (RewardList{{CASH, 0, 0, 7}, {BOSS_KEY, 0, 0, 2}}));
    // A repeated claim on day 7 yields an empty list, unlike the claim on day 6, which is refused
    // outright.
    EXPECT_EQ(Player().OnRewardAttendLastDay(), RewardList());

    Record().AttendData->AttendDays = 7;
    // Seven days done is day 1 of the second week, whose rows run from 8 to 14.
    EXPECT_EQ(Player().AttendDays(), 1);
    EXPECT_THAT(Player().CurWeekAttendTables(), ElementsAre(RowOf<AttendTableData>(8), RowOf<AttendTableData>(14)));
}

TEST_F(Attendance, GrantsEachKindOrItsSubstitute) {
    tables->SetValue("AttendClipGachaTID", 61);
    tables->Load<GachaTableData>("ID,Type,Rate_03\n61,LEADER,1");
    tables->Load<AttendTableData>(R"(ID,Day,RewardType,Value,Amount
        1,1,COSTUME,33,1
        2,1,COSTUME,33,1
        3,1,CLIP,1,2
        4,1,CLIP_GACHA,0,3
        5,1,SURVIVOR_GACHA,0,6
        6,1,SURVIVOR,21,2
        7,1,SURVIVOR_GACHA,0,3)");
    // The second costume 33 turns into 40 crystals. Once survivor 21 is at the top level, cards
    // turn into 5 gear each: 2 give 10 and 3 give 15.
    const RewardData expected[] = {{COSTUME, 33, 0, 1},  {CASH, 0, 0, 40}, {CLIP, 41, 1, 2}, {CLIP, 44, 3, 3},
                                   {SURVIVOR, 21, 0, 6}, {GEAR, 0, 0, 10}, {GEAR, 0, 0, 15}};
    for (const AttendTableData* row : AllRows<AttendTableData>()) {
        EXPECT_EQ(Player().OnRewardAttend(row), RewardList{expected[row->ID - 1]});
        // Spends the six cards of row 5, without which survivor 21 would not be at the top for
        // rows 6 and 7.
        Player().AllUnitLevelup();
    }
    EXPECT_EQ(Player().Cash(), 40);
    EXPECT_EQ(Player().GetOwnClipData(41, 1)->StackCount, 2);
}

class Patrolling : public PlayerFixture {
protected:
    Patrolling() {
        const std::pair<const char*, int> constants[] = {
            {"Stage_Gold_Min", 10}, {"Stage_Gold_Max", 20}, {"Stage_P", 10}, {"MaxStageGold", 21},
            {"Boss_Gold_Min", 1},   {"Boss_Gold_Max", 2},   {"Max_Time", 8}, {"MaxBossGold", 5},
            {"Crystal_Min", 2},     {"Crystal_Max", 2},     {"Limite", 1}};
        for (const auto& [name, value] : constants) tables->SetValue(fmt::format("Patrol_{}", name), value);
        tables->Load<UnlockTableData>("ID,ContentType\n1,PATROL");
        Patrol().Set();
    }

    static PatrolController& Patrol() { return *Player().PatrolCtr; }

    // Set does the banking, so it has to follow every jump of the clock. Each banked hour holds
    // one GOLD item, which makes their number the number of hours.
    int HoursAfter(std::chrono::seconds time) {
        Pass(time);
        Patrol().Set();
        return std::ranges::count(Patrol().Items(), GOLD, &PatrolItemData::Type);
    }
};

TEST_F(Patrolling, GoldGrowsWithProgressUpToItsCaps) {
    EXPECT_EQ(Patrol().TotalMinGold(), 11);
    EXPECT_EQ(Patrol().TotalMaxGold(), 22);
    Player().StageInfo()->RealStageClearCount = 25;
    Player().BossStageInfo()->RealDiffculty = 50;
    // 25 clears at one gold per 10 add 2, giving 12 and 22, and the latter is capped at 21. Both
    // boss amounts end at their cap of 5.
    EXPECT_EQ(Patrol().TotalMinGold(), 12 + 5);
    EXPECT_EQ(Patrol().TotalMaxGold(), 21 + 5);
    // A step of zero turns the growth off and leaves the base of 10, rather than dividing by zero.
    tables->SetValue("Patrol_Stage_P", 0);
    EXPECT_EQ(Patrol().CalStageMinGold(), 10);
}

TEST_F(Patrolling, BanksWholeHoursUpToTheCapAndCollectingRestartsIt) {
    EXPECT_FALSE(Patrol().OnReward());
    EXPECT_EQ(HoursAfter(5h + 40min), 5);
    EXPECT_EQ(Patrol().RemainFullTime(), Patrol().StartTime() + 8h);
    SaveAndReload();
    EXPECT_TRUE(Patrol().OnReward());
    EXPECT_EQ(Player().Cash(), 10);
    EXPECT_THAT(Record().StageGold, testing::AllOf(testing::Ge(5 * 11), testing::Le(5 * 22)));
    EXPECT_EQ(Player().GetOwnClipData(41, 1)->StackCount, 5);

    // Collecting drops the unfinished 40 minutes. Had they been kept, 40 + 59 minutes would
    // already make an hour.
    EXPECT_EQ(HoursAfter(59min), 0);
    EXPECT_EQ(HoursAfter(2min), 1);
    EXPECT_FALSE(Patrol().IsTodayShow());
    EXPECT_EQ(HoursAfter(12h), 8);
    EXPECT_TRUE(Patrol().IsFull() && Patrol().IsTodayShow());
}

TEST_F(Patrolling, AnAdPaysAFullBankAndLeavesTheRealOne) {
    EXPECT_EQ(HoursAfter(2h + 1s), 2);
    Patrol().OnAds();
    // The ad pays for the full 8 hours at 2 crystals each, not for the 2 hours banked, and those
    // go on to 3 afterwards.
    EXPECT_EQ(Player().Cash(), 16);
    EXPECT_FALSE(Patrol().IsCanADS());
    EXPECT_EQ(HoursAfter(1h), 3);
}

}  // namespace
