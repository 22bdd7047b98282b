/*
 * Plays tutorial steps against a scene whose target objects exist or are missing, and checks when
 * the battle is held, when it resumes and what is recorded as cleared. The fixture loads the rows,
 * has TutorialManager list them, then subscribes a listener whose flag follows the stop-game
 * event. Tests start a step's routine, let engine time pass and end steps by hand.
 */
#include "engine/scene/Scene.h"
#include "framework/core/Core.h"
#include "player/PlayerFixture.h"
#include "player/tutorial/TutorialManager.h"

namespace {

using enum eTutorialConditionType;

class Tutorials : public PlayerFixture {
protected:
    Tutorials() {
        tables->Load<TutorialTableData>(R"(ID,Next_ID,ConditionType_01,Target_Path
            1,2,ENERGY,Lever
            2,0,NEXT,Door
            3,0,OWN_GOLD,Box)");
        // The list of tutorials is built here, so the table has to be loaded first.
        TutorialManager::StartScene(false);
        ObserverManager::Instance().AddListener<eObserverType::StopGame>(&battle, &Battle::OnStop);
    }

    static TutorialManager& Runner() { return TutorialManager::Instance(); }
    static const TutorialTableData* Step(int id) { return RowOf<TutorialTableData>(id); }
    static void Play(int id) { Routines::Start(Runner(), Runner().PlayTargetObject(Step(id))); }

    struct Battle : Object {
        void OnStop(bool isStop) { isStopped = isStop; }
        bool isStopped = false;
    } battle;
};

TEST_F(Tutorials, AChainHoldsTheBattleUntilItsLastStepAndIsNotListedAgain) {
    Scene::Get().Create("Door");
    ASSERT_EQ(Runner().Datas().size(), 1u);
    Play(1);
    // The Door exists but step 1 targets the Lever, so the routine is still searching and the
    // battle runs on.
    RunFor(1);
    EXPECT_FALSE(battle.isStopped);
    Scene::Get().Create("Lever");
    RunFrames();
    EXPECT_TRUE(battle.isStopped);

    // False means that the chain goes on: step 1 hands over to step 2. Step 2 has Next_ID 0, so
    // ending it returns true.
    EXPECT_FALSE(Runner().OnEndTutorial(Step(1)));
    EXPECT_EQ(Runner().CurTID, 2);
    EXPECT_TRUE(battle.isStopped);
    EXPECT_TRUE(Runner().OnEndTutorial(Step(2)));
    EXPECT_FALSE(battle.isStopped);
    EXPECT_THAT(Player().ClearTutorials(), ElementsAre(1));

    TutorialManager::StartScene(false);
    EXPECT_FALSE(TutorialManager::IsLoad());
    TutorialManager::StartScene(true);
    EXPECT_EQ(Runner().Datas().at(0).TID(), 3);
}

TEST_F(Tutorials, AMissingObjectResumesTheBattleAndFreesTheRunner) {
    Scene::Get().Create("Lever");
    Play(1);
    Runner().OnEndTutorial(Step(1));
    // Step 2 looks for a Door that was never created and gives up after 5 seconds: 4.9 is still
    // inside, 5.1 is past it.
    RunFor(4.9);
    EXPECT_TRUE(battle.isStopped);
    RunFor(0.2);

    EXPECT_FALSE(battle.isStopped);
    EXPECT_EQ(Runner().CurTID, 0);
    EXPECT_THAT(Player().ClearTutorials(), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), HasSubstr("tutorial_not_found_ui_error_2"));
}

TEST_F(Tutorials, ATapThatRemovesTheManagerEndsTheChain) {
    Scene::Get().Create("Lever");
    Play(1);
    Core::Instance().DeleteManager<TutorialManager>();
    EXPECT_TRUE(Runner().OnEndTutorial(Step(1)));
    RunFor(6);
    EXPECT_FALSE(battle.isStopped);
    EXPECT_THAT(Player().ClearTutorials(), ElementsAre(1));
}

TEST_F(Tutorials, AStageWithABarrackMeansAtOrPastThatPlace) {
    const struct {
        int clearCount, barrack;
        // Stage and barrack compare as a pair: 1 with 9 falls short of 2 with 3, while 3 with 0 is
        // past it. Without a barrack the count has to exceed 2.
        bool withBarrack, alone;
    } cases[] = {{1, 9, false, false}, {2, 2, false, false}, {2, 3, true, false}, {3, 0, true, true}};
    for (const auto& [clearCount, barrack, withBarrack, alone] : cases) {
        Player().StageInfo()->RealStageClearCount = clearCount;
        Player().PlayData()->LastBarrackNumber = barrack;
        EXPECT_EQ(Runner().Conditional(STAGE_CLEAR, 2, BARRACK, 3), withBarrack) << clearCount << " " << barrack;
        EXPECT_EQ(Runner().Conditional(STAGE_CLEAR, 2, NONE, 0), alone) << clearCount;
    }
    SetScene(eSceneType::Boss);
    EXPECT_FALSE(Runner().Conditional(STAGE_CLEAR, 2, BARRACK, 0));
}

}  // namespace
