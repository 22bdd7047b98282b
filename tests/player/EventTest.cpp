/*
 * Tests a timed mission event that remote configuration switches on, with the clock starting at
 * 09:00 on 1 March 2027. The fixture loads small tables and 50 crystals. Announce() puts event
 * data where the player reads it and makes the player take it in; progress and claims then go
 * through the player and its event controller.
 */
#include "framework/core/Core.h"
#include "player/PlayerFixture.h"
#include "player/rules/EventMissionController.h"
#include "services/MyAnalytics.h"
#include "tables/rows/GuideTables.h"

namespace {

class RemoteEvent : public PlayerFixture {
protected:
    RemoteEvent() {
        tables->SetValue("Event_Skip_Crystal", 30);
        tables->Load<UnlockTableData>("ID\n1");
        tables->Load<EventTableData>("ID,Group,UnlockTID\n1,1,1");
        tables->Load<ProductItemTableData>("ID,Type,Value\n1,GEAR,1\n2,GEAR,100");
        tables->Load<EventItemTableData>(R"(ID,GroupID,Day,Type,Need,ProductTID_01,ProductTID_02
            2,1,2,KILL_ENEMY,20,1,0
            1,1,1,KILL_ENEMY,10,1,2)");
        SetBalance(eCostType::CRYSTAL, 50);
    }

    static EventMissionController& Event() { return *Player().EventMissionCtr; }
    // Indexes by day, so it relies on Missions() being sorted by day, although the table above
    // lists day 2 first.
    static bool Claim(int day) { return Event().OnReward(Event().Missions().at(day - 1)); }

    static void Announce(EventData event) {
        Core::Instance().Analytics->EventData = std::move(event);
        Player().UpdateRemoteConfigData();
    }

    const EventData running{"0.0", "2027-02-28", 7, 1};
};

TEST_F(RemoteEvent, RunsOnlyInItsPeriodAndVersion) {
    // The first two miss the period by a day: one starts tomorrow, the other ran its seven days
    // from 22 to 28 February. The others ask for too high a version or hold text that cannot be
    // read.
    const EventData notRunning[] = {{"0.0", "2027-03-02", 7, 1},  {"0.0", "2027-02-22", 7, 1},
                                    {"99.0", "2027-02-28", 7, 1}, {"0.x", "2027-02-28", 7, 1},
                                    {"", "2027-02-28", 7, 1},     {"0.0", "soon", 7, 1}};
    for (const EventData& event : notRunning) {
        // Starts from a running event again, so a refusal has to clear missions that were really
        // there.
        Announce(running);
        EXPECT_EQ(Event().Days(), 1);
        Announce(event);
        EXPECT_FALSE(Event().IsCan() || Record().EventMission) << event.MinVersion << " " << event.StartDate;
        EXPECT_THAT(Event().Missions(), IsEmpty());
    }
}

TEST_F(RemoteEvent, DaysAreClaimedInOrderAndCanBeSkipped) {
    Announce(running);
    EXPECT_FALSE(Claim(1));
    Player().UpdateMission(eMissionType::KILL_ENEMY, 25);
    // One skip costs 30 and leaves 20 of the 50 crystals, too few for a second.
    EXPECT_TRUE(Event().OnAddDays());
    EXPECT_FALSE(Event().OnAddDays());
    EXPECT_EQ(Player().Cash(), 20);

    EXPECT_FALSE(Claim(2));
    EXPECT_TRUE(Claim(1) && Event().IsRedDot() && Claim(2));
    EXPECT_FALSE(Claim(2) || Event().IsRedDot());
    EXPECT_EQ(Player().Gear(), 10 + 101 + 1);
}

TEST_F(RemoteEvent, ProgressOutlastsAFailedFetchButNotANewRun) {
    Announce(running);
    Player().UpdateMission(eMissionType::KILL_ENEMY, 25);
    EXPECT_TRUE(Claim(1));
    // 25 kills cover the need of 20 and day 1 is claimed, so the day itself is what holds this
    // back.
    EXPECT_FALSE(Claim(2));

    Announce({});
    SaveAndReload();
    EXPECT_FALSE(Event().OnAddDays());
    EXPECT_EQ(Player().Cash(), 50);
    Announce(running);
    EXPECT_EQ(Event().PrograssValue(eMissionType::KILL_ENEMY), 25);

    Pass(24h);
    Announce({"0.0", "2027-03-02", 7, 1});
    EXPECT_EQ(Event().LastRewardDay(), 0);
    EXPECT_EQ(Event().PrograssValue(eMissionType::KILL_ENEMY), 0);
}

}  // namespace
