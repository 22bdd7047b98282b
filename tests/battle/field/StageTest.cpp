/*
 * Plays stages from the lobby to their end and back, and checks what carries over: the car, the
 * gold, the barrack reached and the boss's health. A test starts the battle, lets it end or forces
 * the end, settles the reward and waits for the lobby. Only then does it read what the next
 * attempt starts with.
 */
#include "battle/field/BaseUnitController.h"
#include "framework/events/JobManager.h"
#include "framework/options/LocalGameData.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/BossStageInfoData.h"
#include "support/BattleFixture.h"

namespace {

class StageTest : public BattleFixture {
protected:
    void AwaitState(eGameStateType state, double limit = 60) {
        RunUntil([state] { return Play().GameStateType() == state; }, limit);
    }
};

TEST_F(StageTest, BarracksFallInTurnAndTheLastOneWinsTheStage) {
    EnterStage();
    AddBox(Gatling);
    StartBattle();
    for (int number = 1; number <= 5; ++number) {
        ASSERT_EQ(Field().BarracNumber(), number);
        BarrackUnit& barrack = Barrack();
        // A barrack at 20 with a StopDistance of 5 would stop the car at 15.
        const float stopX = barrack.Pos().x - LocalGameData::Value().StopDistance;
        RunUntil([&] {
            Field().Ctr->CheatZombies();
            return Car().Pos().x >= stopX;
        });
        // The horde must not be empty, or the loop below would check nothing when the barrack
        // falls.
        RunUntil([] { return !Zombies().empty(); });
        EXPECT_NEAR(Car().Pos().x, stopX, 0.1f);
        EXPECT_TRUE(Play().IsPlay());

        const std::vector<EnemyUnit*> horde = Zombies();
        Hurt(barrack, 1e9f);
        for (const EnemyUnit* zombie : horde) EXPECT_TRUE(zombie->IsDie());
        // Falls 1 to 4 are recorded as progress; the fifth wins the stage and sets the record back
        // to 0.
        EXPECT_EQ(Play().PlayData()->LastBarrackNumber, number < 5 ? number : 0);
    }
    EXPECT_EQ(Play().GameStateType(), eGameStateType::VICTORY);
    RunFor(3);
    EXPECT_THAT(Field().ActiveEnemyUnits(), testing::IsEmpty());

    // A victory pays nothing out, and the next stage's bare car drops in by parachute.
    Play().OnEndReward();
    RunUntil([] { return Play().IsLobby(); });
    // The lobby has begun but the car is still in the air; AwaitLobby then lets it land at the
    // origin.
    EXPECT_GT(Car().Pos().y, 5);
    AwaitLobby();
    EXPECT_EQ(Car().Pos(), Vec2());
    EXPECT_EQ(User().CurStageTID(), FirstStage + 1);
    EXPECT_THAT(Car().Info->BoxInfos, testing::IsEmpty());
    EXPECT_EQ(Play().GetOwnGold(), 0);
}

TEST_F(StageTest, ALostStagePaysWhatWasEarnedAndKeepsTheCar) {
    EnterStage();
    AddBox(Saw, 7002);
    const float ownGold = Play().OwnGoldValue();
    StartBattle();
    HoldLeaderFire();
    // With the leader's fire held the defeat comes by itself, which may take far longer than the
    // usual limit.
    AwaitState(eGameStateType::FAIL, 400);
    RunFor(3);
    const float earned = Play().InGameGetGold;
    EXPECT_GT(earned, 100);

    Play().OnReward(true);
    AwaitLobby();
    RunFor(3);
    // Passing true to OnReward pays double: 150 earned would add 300.
    EXPECT_NEAR(Play().OwnGoldValue(), ownGold + 2 * earned, 0.1f);
    EXPECT_EQ(Field().BarracNumber(), 1);
    ASSERT_EQ(Car().Info->BoxInfos.size(), 1u);
    const CarBoxInfo& box = *Car().Info->BoxInfos[0];
    // The damage of the lost battle is gone, and the box has its survivor and weapon again.
    EXPECT_GE(box.CurHp, box.Table->HP);
    EXPECT_TRUE(box.BoxObj && box.BatchUnit && box.SelectWeapon->WeaponObj);
}

TEST_F(StageTest, ABarrackThatFallsAfterADefeatStartsNothing) {
    EnterStage();
    StartBattle();
    Play().LeaveGame();
    AwaitState(eGameStateType::FAIL);
    Hurt(Barrack(), 1e9f);
    // The number stays at 1 and no progress is recorded, as the defeat came before the fall.
    EXPECT_EQ(Field().BarracNumber(), 1);
    EXPECT_EQ(Play().PlayData()->LastBarrackNumber, 0);

    // Its explosion is still waiting when the scene goes.
    ASSERT_GT(JobManager::Instance().JobCount(), 0u);
    Play().OnReward(false);
    RunUntil([] { return !UnitManager::IsLoad(); });
    // The job seen above belonged to the old scene and must not outlive it.
    EXPECT_EQ(JobManager::Instance().JobCount(), 0u);
}

TEST_F(StageTest, ABossKeepsItsWoundsUntilItIsBeaten) {
    EnterBoss();
    const float maxHp = Boss().MaxHp();
    StartBattle();
    HoldLeaderFire();
    Hurt(Boss(), 1000);
    AwaitState(eGameStateType::FAIL);
    Play().OnReward(false);
    AwaitLobby();
    // Only the damage dealt counts: a boss with 5000 would return with 4000.
    EXPECT_EQ(Boss().CurHp(), maxHp - 1000);
    EXPECT_GT(Boss().Pos().x, 13);

    // However much damage is on record, the boss comes back alive.
    User().OnEndBoss(maxHp);
    StartBattle();
    Play().LeaveGame();
    Play().OnEndGame(false);
    Play().OnReward(false);
    AwaitLobby();
    // The damage on record now exceeds the full health, and the boss is still left with 1.
    EXPECT_EQ(Boss().CurHp(), 1);

    StartBattle();
    // A beaten boss ends in this state, not in the VICTORY of a barrack stage.
    AwaitState(eGameStateType::VICTORY_NOT_ACTION);
    EXPECT_EQ(User().BossStageInfo()->TID(), FirstBoss + 1);
    // The wounds belonged to the beaten boss, so the next one starts without a remainder.
    EXPECT_EQ(User().BossStageInfo()->BossRemainHp, 0);
}

}  // namespace
