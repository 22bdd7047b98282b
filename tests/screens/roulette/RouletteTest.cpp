/*
 * Plays the roulette screen over a battle that stands still while the machine is open. A test
 * loads one machine and its possible outcomes, spins, takes the prize, and checks the reels, the
 * payment and that the battle runs again. Outcomes are given as table rows, so each test controls
 * what can be drawn.
 */
#include "engine/scene/Node.h"
#include "framework/events/JobManager.h"
#include "player/Lookup.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/ClipData.h"
#include "screens/roulette/UIRoulette.h"
#include "support/BattleFixture.h"
#include "support/TestTables.h"
#include "tables/rows/RouletteTables.h"

namespace {

constexpr eUIType Machine = eUIType::Roulette;

class RouletteTest : public BattleFixture {
protected:
    // The machine has group 1 and symbols 1 to 3, and an outcome row must fit both to be drawn.
    // The tables are loaded before the row is looked up, and the active machine is set before the
    // screen opens on it.
    UIRoulette& OpenMachine(std::string_view kind, std::string_view outcomes) {
        EnterStage();
        StartQuietBattle();
        TestTables tables;
        tables.Load<RouletteTableData>(fmt::format("ID,Type,Group_ID,MinSlotValue,MaxSlotValue\n1,{},1,1,3", kind));
        tables.Load<RouletteItemTableData>(fmt::format("ID,Group_ID,Slot_01,Slot_02,Slot_03,Type,Value\n{}", outcomes));
        Play().PlayData()->ActiveRoulet = RowOf<RouletteTableData>(1);
        return Open<UIRoulette>();
    }

    void Spin() {
        Tap(Machine, "PUSH");
        RunUntil([] { return IsShown(Machine, "GET"); }, 10);
        Settle();
    }

    static bool IsBattleRunning() { return JobManager::Instance().IsUpdate(); }
};

TEST_F(RouletteTest, TheReelsStopOnTheDrawnRowWhichPaysOnce) {
    // Only the third can be drawn: the others are of another group, out of range, or a repeat.
    UIRoulette& screen =
        OpenMachine("ENERGY", "1,2,1,1,1,ENERGY,99\n2,1,1,4,1,ENERGY,99\n3,1,2,3,1,ENERGY,20\n4,1,2,3,1,ENERGY,99");
    EXPECT_FALSE(IsBattleRunning());
    EXPECT_FALSE(IsShown(Machine, "Clips"));
    Spin();
    // The drawn row reads 2, 3, 1 from the first reel to the third. The symbol that a reel has
    // stopped on is the one at height zero, and no other may be there.
    for (const auto& [reel, expected] : {std::pair{1, 2}, {2, 3}, {3, 1}}) {
        for (int symbol = 1; symbol <= 3; ++symbol) {
            const Node* node = FindNode(screen.GetNode(), fmt::format("Reel_{}/Symbol_{}", reel, symbol));
            EXPECT_EQ(node->LocalPosition().y == 0, symbol == expected) << reel << " " << symbol;
        }
    }
    EXPECT_EQ(TextOf(Machine, "Prize/Value"), "20");

    const float before = Play().PlayData()->CurValue;
    // No frame runs between the clicks, so all three arrive before the screen can close. Only the
    // first counts: ADS doubles 20 to 40, and the upper bound leaves room for what the resumed
    // battle regenerates in three seconds.
    for (const auto key : {"ADS", "GET", "ADS"}) screen.OnClick(key);
    RunFor(3);
    const float gained = Play().PlayData()->CurValue - before;
    EXPECT_GE(gained, 40);
    EXPECT_LE(gained, 41 + 3 * Play().PlayData()->EnergyRegen());
    EXPECT_FALSE(IsOpen(Machine));
    EXPECT_TRUE(IsBattleRunning());
}

TEST_F(RouletteTest, AMachineWithoutAnOutcomeCanBeLeft) {
    // Symbol 4 lies outside the machine's range of 1 to 3, which leaves nothing to draw.
    OpenMachine("ENERGY", "1,1,4,4,4,ENERGY,20");
    Tap(Machine, "PUSH");
    EXPECT_THAT(log.TakeErrors(), testing::HasSubstr("no outcome"));
    PressBack();
    EXPECT_FALSE(IsOpen(Machine));
    EXPECT_TRUE(IsBattleRunning());
}

TEST_F(RouletteTest, AClipPrizeGivesClipsOfItsGradeAndSpendsTheMachine) {
    OpenMachine("CLIP", "1,1,3,3,3,CLIP_GRADE_5,2");
    Spin();
    Shot("roulette-clips");
    Tap(Machine, "GET");
    int count = 0;
    // The stacks are summed because the two clips may be of one kind or of two.
    for (const auto& clip : User().OwnClipDatas()) count += clip->Grade == 5 ? clip->StackCount : 0;
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(Play().PlayData()->ActiveRoulet);
}

}  // namespace
