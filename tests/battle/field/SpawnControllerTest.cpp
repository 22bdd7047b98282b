/*
 * Drives a spawner of its own in a quiet battle, with wave tables written out in the tests, and
 * looks at the zombies that come out. StartWaves loads the sheet before it builds the spawner,
 * then CountsByTick follows the numbers over time, or Batch collects what a single tick sends.
 * Zombies stay on the field between batches, so the order of the calls within a test matters.
 */
#include "battle/field/SpawnController.h"
#include "framework/options/LocalGameData.h"
#include "support/BattleFixture.h"
#include "support/TestTables.h"

namespace {

using testing::Each;
using testing::ElementsAre;

class SpawnControllerTest : public BattleFixture {
protected:
    static constexpr int EveryKind = 41;  // an enemy group

    void SetUp() override {
        EnterStage(10010);
        StartQuietBattle();
    }

    /// Runs the first tick.
    void StartWaves(std::string_view sheet) {
        TestTables().Load<WaveUnitTableData>(sheet);
        spawner.emplace(EveryKind, 1);
        spawner->Spawn();
    }

    /// How many have come out half a second after each of the first ticks.
    std::vector<size_t> CountsByTick(int ticks) {
        std::vector<size_t> counts;
        for (int tick = 1; tick <= ticks; ++tick) {
            RunUntil([&] { return spawner->Runtime >= static_cast<float>(tick); });
            // Half a second lets a staggered batch come out but ends before the next tick.
            RunFor(0.5);
            counts.push_back(Zombies().size());
        }
        return counts;
    }

    /// The batch that one tick sends of a kind.
    std::vector<EnemyUnit*> Batch(int kind, int count) {
        // The zombies are listed in order of entry, so those past this count are the new batch.
        const size_t before = Zombies().size();
        // A kind of 5 fills the column Type_05_Count.
        StartWaves(fmt::format("ID,GroupID,End_Time,Type_{:02}_Count\n1,1,1,{}", kind, count));
        // A batch comes out about a tenth of a second apart, so this waits for the last one.
        RunFor(0.1 * count);
        spawner.reset();
        const auto all = Zombies();
        return {all.begin() + before, all.end()};
    }

    static auto OfKind(int kind) { return testing::Property(&EnemyUnit::TypeValue, kind); }
    static auto OnLine(int line) { return testing::Property(&EnemyUnit::Line, line); }

    std::optional<Spawn::SpawnController> spawner;
};

TEST_F(SpawnControllerTest, WavesFollowOneAnotherAndTheLastNeverEnds) {
    // Out of order, with one wave of another group. The first spawns every third tick, the second two on each.
    StartWaves(R"(ID,GroupID,Start_Time,End_Time,Type_01_Count
                  1,1,10,12,5
                  2,2,0,5,50
                  3,1,0,10,4)");
    // One zombie comes at ticks 3, 6 and 9, and two at each tick from 10. Ticks 13 and 14 lie past
    // the last End_Time and still add two each. The 50 of group 2 would show at once.
    EXPECT_THAT(CountsByTick(14), ElementsAre(0, 0, 1, 1, 1, 2, 2, 2, 3, 5, 7, 9, 11, 13));
}

TEST_F(SpawnControllerTest, ABatchIsStaggeredAndStopsWithTheBattleOrTheSpawner) {
    StartWaves("ID,GroupID,End_Time,Type_01_Count\n1,1,10,50");
    EXPECT_EQ(Zombies().size(), 1u);
    RunFor(0.15);
    EXPECT_EQ(Zombies().size(), 2u);

    Play().OnStopGame(true);
    RunFor(2);
    EXPECT_EQ(Zombies().size(), 2u);
    Play().OnStopGame(false);
    RunFor(0.1);
    // The batch goes on where it was held, with its third zombie.
    EXPECT_EQ(Zombies().size(), 3u);

    spawner->Clear();
    RunFor(2);
    // Clear drops the rest of the batch as well as the later ticks.
    EXPECT_EQ(Zombies().size(), 3u);
}

TEST_F(SpawnControllerTest, AKindThatTheFieldIsFullOfGivesWayToAPlainerOne) {
    EXPECT_THAT(Batch(5, 1), ElementsAre(testing::AllOf(OfKind(5), OnLine(0))));
    // The kind 5 from the line above is still on the field, so both of these are turned into kind
    // 4.
    EXPECT_THAT(Batch(5, 2), ElementsAre(OfKind(4), OfKind(4)));
    EXPECT_THAT(Batch(8, 1), ElementsAre(testing::AllOf(OfKind(8), OnLine(0))));
    EXPECT_THAT(Batch(8, 1), ElementsAre(OfKind(1)));

    const auto fill = [this](int line) {
        for (int i = 0; i < LocalGameData::Value().MaxLongAttackCount; ++i)
            PlaceDummy(EnemyNamed("Spitter"), 30.0f + 2 * i, line);
    };
    fill(0);
    fill(1);
    fill(3);
    EXPECT_THAT(Batch(2, 6), testing::AllOf(testing::SizeIs(6), Each(OfKind(2)), Each(OnLine(2))));
    EXPECT_THAT(Batch(2, 2), ElementsAre(OfKind(1), OfKind(1)));
}

}  // namespace
