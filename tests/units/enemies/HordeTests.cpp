/*
 * Tests how enemies behave in company and on the move: heaping up, climbing, backing out, falling,
 * shoving and leaving the field. Each test starts a siege, places enemies at chosen spots and lets
 * time run until a state or a position shows the outcome. The longer waits go through Endure or
 * AwaitState, which heal the car as they run, so that the battle outlasts them. Heights are
 * measured at the feet, from the floor of the enemy's own line.
 */
#include <algorithm>

#include "battle/effects/SpritePoolObject.h"
#include "engine/scene/Scene.h"
#include "ui/hud/HealthBars.h"
#include "units/enemies/EnemyFixture.h"

namespace {

class Horde : public EnemyFixture {
protected:
    /// Lets a mixed crowd walk up to the car on the first `lines` lines, and settle.
    void Swarm(int count, int lines = 1) {
        const std::array kinds{"Walker", "Walker", "Runner", "Walker", "Tinhead"};
        for (int i = 0; i < count; ++i) {
            Place(EnemyNamed(kinds[i % kinds.size()]), 12, 1 + i % lines);
            // Dividing by the lines keeps the gap within one line at 0.9 s, however many lines are
            // in use.
            Endure(0.9 / lines);
        }
        Endure(20);
    }
    static float MeanHeight() {
        float sum = 0;
        for (const EnemyUnit* zombie : Zombies()) sum += FeetHeight(*zombie);
        // Needs at least one zombie: with none this is 0 / 0, and a comparison with the result
        // fails.
        return sum / static_cast<float>(Zombies().size());
    }
};

}  // namespace

TEST_F(Horde, ClimbsIntoAHeapAgainstTheCarWhichCollapsesWhenItsBaseDies) {
    StartSiege(4, FirstStage);
    Swarm(36, 3);
    Shot("heap");

    // A copy of the list, so the kills below cannot disturb the loop that deals them.
    const auto heap = Zombies();
    ASSERT_EQ(heap.size(), 36u);
    const EnemyUnit* top = *std::ranges::max_element(heap, {}, [](auto* zombie) { return FeetHeight(*zombie); });
    EXPECT_GT(FeetHeight(*top), 2.5f);
    EXPECT_LT(top->Pos().x, 4);
    for (const EnemyUnit* zombie : heap) EXPECT_GT(zombie->Pos().x, 1.2f) << "it is inside the car";

    for (EnemyUnit* zombie : heap) {
        if (FeetHeight(*zombie) < 0.5f) Hurt(*zombie, zombie->MaxHp());
    }
    // Taken after the base was killed, and before any time has run in which the rest could fall.
    const float before = MeanHeight();
    Endure(0.2);
    Shot("heap_falling");
    Endure(0.4);
    Shot("heap_fallen");
    EXPECT_LT(MeanHeight(), before - 0.7f);
}

TEST_F(Horde, NobodyStartsAClimbAboveTheLeader) {
    StartSiege(0, FirstStage);
    // A pair that hangs in the air, one behind the other: first below the limit, then above it.
    for (const float height : {1.0f, 3.0f}) {
        EnemyUnit& front = PlaceDummy(Walker, 6, 1, height);
        EnemyUnit& behind = Place(Walker, 6.95f, 1, height);
        front.StopUnit();
        // Updates the one unit by hand. No frame runs in between, so the pair is still hanging at
        // the height it was given when the unit decides.
        behind.UpdateUnit();
        const bool isBelowLimit = behind.Pos().y + behind.GetSizeY() / 2 < Field().MaxY(1);
        // Makes sure that the two heights really lie on either side of the limit, or the next
        // check would prove nothing.
        EXPECT_EQ(isBelowLimit, height == 1);
        EXPECT_EQ(behind.CurStateType(), isBelowLimit ? eStateType::JUMP : eStateType::IDLE);
        // Clears the pair away, so that it does not stand in the way of the next one.
        for (EnemyUnit* zombie : Zombies()) Hurt(*zombie, zombie->MaxHp());
    }
}

TEST_F(Horde, TheZombieUnderAClimberBacksOutAndTheClimberTakesItsPlace) {
    StartSiege(2, FirstStage);
    EnemyUnit& first = Place(Walker, 2);
    EnemyUnit& second = Place(Walker, 4);
    AwaitState(second, eStateType::JUMP);
    AwaitState(first, eStateType::MOVE_BACK);
    RunUntil([&] { return Heal(), second.Info->IsGround; }, 3);
    // The car is on the left, so the smaller x is the place nearer to it.
    EXPECT_LT(second.Pos().x, first.Pos().x);
}

TEST_F(Horde, AJumperWhoseSupportDiesLandsOnTheFloor) {
    StartSiege();
    EnemyUnit& support = Place(EnemyNamed("Spitter"), 6);
    EnemyUnit& jumper = Place(Walker, 9);
    AwaitState(jumper, eStateType::JUMP);
    // The support dies while the jump is still under way, which leaves the jumper nothing to land
    // on but the floor.
    Hurt(support, support.MaxHp());
    RunFor(1.2);
    EXPECT_EQ(jumper.CurStateType(), eStateType::MOVE);
    EXPECT_NEAR(FeetHeight(jumper), 0, 0.05f);
}

TEST_F(Horde, AStepBackEndsAtItsPointHoweverLongTheStride) {
    StartSiege();
    EnemyUnit& walker = Place(Walker, 8);
    walker.Info->AddDebuff(eBuffType::SLOW, 1, -45, DebuffData::Endless);
    const MoveBackData back(8);
    walker.ChangeState(eStateType::MOVE_BACK, &back);
    AwaitState(walker, eStateType::IDLE);
    // The end point is half the walker's width and 0.15 beyond the 8 it was given. The slowed walk
    // must not carry it past that by more than 0.01.
    EXPECT_NEAR(walker.Pos().x, 8 + walker.GetSizeX() / 2 + 0.15f, 0.01f);
}

TEST_F(Horde, APauseHoldsAWalkerButNotItsFall) {
    StartSiege();
    // Starts 3 above the floor: during the pause x has to stay put while the feet come down to 0.
    const EnemyUnit& walker = Place(Walker, 8, 1, 3);
    Play().OnStopGame(true);
    RunFor(1.5);
    EXPECT_NEAR(walker.Pos().x, 8, 0.01f);
    EXPECT_NEAR(FeetHeight(walker), 0, 0.05f);
}

TEST_F(Horde, ShootersShoveTheirFileForwardsUntilAllAreInRange) {
    StartSiege();
    std::vector<EnemyUnit*> file;
    for (const float x : {7.0f, 8.5f, 10.0f}) file.push_back(&Place(EnemyNamed("Spitter"), x));
    Endure(12);
    for (const EnemyUnit* shooter : file) {
        EXPECT_LE(shooter->Pos().x, shooter->AttRange() + 0.05f);
        // Feet on the floor show that those behind pushed the file along and did not climb over
        // it.
        EXPECT_NEAR(FeetHeight(*shooter), 0, 0.05f);
    }
}

TEST_F(Horde, OneThatLeavesTheFieldIsNoTargetAndGivesBackItsBarAndBomb) {
    StartSiege();
    EnemyUnit& bomber = Place(EnemyNamed("Bomber"), 8);
    const TargetHandle<BaseUnit> target(bomber);
    const auto bomb = bomber.BombObj;
    ASSERT_TRUE(bomb);
    // Finds the bar by the unit's info, captured by value, so the question can still be asked once
    // the bomber is gone.
    const auto hasBar = [info = bomber.Info] {
        return std::ranges::any_of(Scene::Get().PersistentRoot().AllBelow<UIHUD_EnemyHP>(),
                                   [&](const auto* bar) { return bar->IsActive() && bar->UnitInfo == info; });
    };
    RunUntil(hasBar, 1);

    bomber.SetPos({8, -11});
    RunFrames(2);
    EXPECT_TRUE(log.TakeErrors().ends_with("추락사 게임 패배하여 나온거면 무시하면 됨\n"));
    EXPECT_FALSE(bomb);
    EXPECT_FALSE(hasBar());
    EXPECT_TRUE(bomber.IsDie());

    // The pool must hand out the same object again. Only then does the next check show that a
    // handle to the former life does not take the new one for its target.
    ASSERT_EQ(&Place(EnemyNamed("Bomber"), 8), &bomber);
    EXPECT_FALSE(target);
    EXPECT_TRUE(bomber.BombObj);
}
