/*
 * Checks how enemies are placed, counted, reused and found. Spawned goes through CreateUnit and
 * waits for the unit to appear, while At puts a dummy at an exact point for the queries, which are
 * asked before a frame can move it. The barrack is an active enemy too, so it turns up in some
 * results.
 */
#include "battle/field/BaseUnitController.h"
#include "framework/options/LocalGameData.h"
#include "framework/utility/Utility.h"
#include "player/record/MissionRecords.h"
#include "support/BattleFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitManagerTest : public BattleFixture {
protected:
    void SetUp() override {
        EnterStage();
        StartQuietBattle();
    }

    /// Exactly there, as long as no frame runs.
    EnemyUnit* At(Vec2 position, int tid = Walker, int line = 1) {
        EnemyUnit& unit = PlaceDummy(tid, position.x, line);
        // PlaceDummy takes only an x and a line, so the height is set afterwards.
        unit.SetPos(position);
        return &unit;
    }

    EnemyUnit& Spawned(int tid, int line) {
        const size_t before = Zombies().size();
        Field().CreateUnit(tid, line);
        // The unit does not have to appear at once, so this waits up to a second for the count to
        // grow.
        RunUntil([&] { return Zombies().size() > before; }, 1);
        return *Zombies().back();
    }
};

TEST_F(UnitManagerTest, EnemiesQueueUpBeyondTheScreenOrComeOutOfABarrackInView) {
    const int flyer = EnemyNamed("Flapper");
    const float lineY = LocalGameData::Value().LineY_02;
    const float first = Spawned(Walker, 2).Pos().x;
    EXPECT_FLOAT_EQ(first, Utility::CameraEdge + 1);
    EXPECT_GE(Spawned(Walker, 2).Pos().x, first + 1);
    EXPECT_FLOAT_EQ(Spawned(Walker, 3).Pos().x, first);
    EXPECT_FLOAT_EQ(Spawned(flyer, 2).Info->StartPos.y, lineY + LocalGameData::Value().FlightZombieHeght_01);

    // Brings the barrack into view, after which walkers start at its SpawnPos and flyers one unit
    // above their line.
    Barrack().GetNode().Parent()->SetPosition({9, 2});
    EXPECT_FLOAT_EQ(Spawned(Walker, 2).Pos().x, Field().Ctr->SpawnPos().x);
    EXPECT_FLOAT_EQ(Spawned(flyer, 2).Info->StartPos.y, lineY + 1);
}

TEST_F(UnitManagerTest, ADeadZombieIsCountedAndComesBackAsAStranger) {
    EnemyUnit& zombie = Place(Walker, 8);
    const TargetHandle<BaseUnit> formerLife = zombie;
    Hurt(zombie, 1e6f);
    RunFor(1);
    EXPECT_THAT(Field().ActiveEnemyUnits(), ElementsAre(&Barrack()));
    EXPECT_EQ(User().CurMissionData()->Value, 1);

    EXPECT_EQ(&Spawned(Walker, 3), &zombie);
    // The object is the same one, taken from the pool, but a handle to its former life must not
    // lead to the new zombie.
    EXPECT_EQ(formerLife.Get(), nullptr);
    EXPECT_EQ(zombie.CurHp(), zombie.MaxHp());
    RunFor(1);
    EXPECT_NEAR(zombie.Pos().y - zombie.GetSizeY() / 2, Field().GetLineY(3), 0.05f);
}

TEST_F(UnitManagerTest, TheLeaderTakesTheNearestUnlessABarrackOrANearFlyerComesFirst) {
    const auto best = [] { return Field().FindBestDistanceEnemyByLeader(Vec2(), 10); };
    At({10, 0});
    // The range excludes its own limit: an enemy exactly 10 away is not found.
    EXPECT_EQ(best(), nullptr);
    At({6, 0});
    EnemyUnit* nearest = At({2, 0});
    At({2, 3});
    Hurt(*At({1, 0}), 1e6f);
    EnemyUnit* flyer = At({5, 4}, EnemyNamed("Flapper"));
    // The one at (1, 0) is nearer but dead, and the one at (2, 3) is about 3.6 away. The flyer at
    // x = 5 has no priority yet.
    EXPECT_EQ(best(), nearest);

    flyer->SetPos({4.9f, 4});
    // Moving from 5 to 4.9 is enough to put the flyer first, though it is still about 6.3 away.
    EXPECT_EQ(best(), flyer);
    Barrack().SetPos({9, 2});
    // About 9.2 away, the barrack is the farthest of those in range and still comes first.
    EXPECT_EQ(best(), &Barrack());
}

TEST_F(UnitManagerTest, AreaQueriesKeepTheOrderOfEntryAndTheirOwnBounds) {
    EnemyUnit* above = At({5, 2});
    EnemyUnit* beside = At({6, 0});
    EnemyUnit* otherLine = At({5, 1}, Walker, 2);
    Hurt(*At({5, 1}), 1e6f);
    const Vec2 centre(5, 0), up(0, 1);
    const int layer = above->Layer();
    const UnitManager& field = Field();

    EXPECT_THAT(field.FindRoundTargets(centre, 2), ElementsAre(above, beside, otherLine));
    // `above` is exactly 2 from the centre: the round query includes its limit, and this one does
    // not.
    EXPECT_THAT(field.FindRangeEnemys(centre, 2), ElementsAre(beside, otherLine));
    // The point 1.5 up from the centre is (5, 1.5), half a unit from `above`, so 0.5 finds it and
    // 0.4 does not. `otherLine` is as near but on another layer.
    EXPECT_THAT(field.FindRadiusRangeEnemys(centre, up, 1.5f, layer, 0.5f), ElementsAre(above));
    EXPECT_THAT(field.FindRadiusRangeEnemys(centre, up, 1.5f, layer, 0.4f), IsEmpty());
    // This one measures to the feet.
    EXPECT_THAT(field.FindRangeEnemys(centre, up * 3.0f, 1.7f, layer), ElementsAre(above));
    // Without a direction nothing is found, however wide the range.
    EXPECT_THAT(field.FindRangeEnemys(centre, Vec2(), 9, layer), IsEmpty());
    EXPECT_THAT(field.FindRangeEnemyLayers({5.1f, 1.8f}, 2, Physics::MaskOf(layer)), ElementsAre(above));
    // `above` is 2 units up and still within 0.5, so only x counts. `beside` is equally near in x,
    // and the first to enter wins.
    EXPECT_EQ(field.FindCanStateByMinDistance({5.5f, 0}, 0.5f, eStateType::TAKE_UNIT), above);
    EXPECT_EQ(field.FindCanStateByMinDistance({5.5f, 0}, 0.5f, eStateType::SKILL_START), nullptr);
    for (int draw = 0; draw < 20; ++draw) {
        // `beside` is exactly 6 from the origin and must never be drawn; the others are about 5.4
        // and 5.1 away.
        EXPECT_THAT(field.FindRandomEnemy(Vec2(), 6), testing::AnyOf(above, otherLine));
    }
}

}  // namespace
