/*
 * Follows scene changes from the request to the finished scene: which requests are refused, which
 * managers exist in which scene, and what is released on the way. Handles to nodes and managers
 * show whether the old scene really went, since they turn null with their object. A change takes
 * many frames, so the tests start it and then run frames until IsChangeScene is false.
 */
#include "battle/field/UnitManager.h"
#include "engine/base/Parse.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "framework/core/Core.h"
#include "framework/pool/PoolManager.h"
#include "framework/scenes/BattleSceneLoaders.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/utility/Utility.h"
#include "support/GameFixture.h"
#include "support/TestTables.h"
#include "tables/rows/SkillTables.h"

namespace {

using SceneLoadTest = GameFixture;

TEST_F(SceneLoadTest, AKindWithoutALoaderIsRefusedBeforeAnythingChanges) {
    StartManagers();
    SceneLoadManager::Instance().LoadScene(eSceneType::Lobby, true);
    EXPECT_THAT(log.TakeErrors(), testing::HasSubstr("Lobby"));
    // The refusal has to come before this flag is set, or later requests would be dropped as if a
    // change were under way.
    EXPECT_FALSE(SceneLoadManager::Instance().IsChangeScene);
}

TEST_F(SceneLoadTest, TheCurrentSceneIsNotLoadedAgain) {
    StartManagers();
    const Object owner;
    // Tells whether a marker node outlives a load. The first load of Temp replaces the scene and
    // the marker with it; the second finds Temp already current and leaves it alone.
    const auto survivesLoad = [&] {
        const Handle<Node> node = Scene::Get().Create("Marker");
        Routines::Start(owner, SceneLoadManager::LoadScene("Temp"));
        RunFrames(2);
        return node != nullptr;
    };
    EXPECT_FALSE(survivesLoad());
    EXPECT_TRUE(survivesLoad());
    // Core is not part of the scene, so it outlives the replacement.
    EXPECT_TRUE(Core::IsLoad());
}

TEST_F(SceneLoadTest, OnlyBattleScenesHaveTheBattleManagers) {
    StartManagers();
    Core& core = Core::Instance();
    Routines::Start(core, core.LoadSceneManagers(eSceneType::Entry));
    EXPECT_FALSE(UnitManager::IsLoad() || PoolManager::IsLoad());
    Routines::Start(core, core.LoadSceneManagers(eSceneType::Boss));
    // The managers of the new scene are made before the old scene's are unloaded, so unloading
    // Entry must not take the battle managers along.
    core.UnLoadSceneManagers(eSceneType::Entry);
    EXPECT_TRUE(UnitManager::IsLoad() && PoolManager::IsLoad());
    core.UnLoadSceneManagers(eSceneType::Boss);
    EXPECT_FALSE(UnitManager::IsLoad() || PoolManager::IsLoad());
}

TEST_F(SceneLoadTest, PoolingASkillCountsEveryCreationDownEvenOneThatFails) {
    StartManagers();
    // The pool is a battle manager and does not exist after StartManagers, so it is made by hand.
    Core::Instance().CreateMonoManager<PoolManager>()->OnLoad();
    TestTables().Load<SkillTableData>(R"(ID,Type,AttackP,Prefab,HitEffect
                                         1,SPAWN_BOMB_MAN,2,,HealOnce
                                         2,ATTACK,0,Missing,Car_Hit)");
    int pending = 0;
    // Skill 1 is requested, yet the effect of row 2 is pooled too: the 2 in row 1's AttackP leads
    // there. The callback receives changes to the number of creations under way.
    Utility::LoadSkills(Core::Instance(), 1, 3, [&](int change) { pending += change; });
    EXPECT_EQ(pending, 4);
    RunFrames();
    // The missing prefab counts down like the others. If it did not, a loading screen waiting for
    // 0 would stay forever.
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(PoolManager::Instance().IdleCount("HealOnce"), 3u);
    EXPECT_EQ(PoolManager::Instance().IdleCount("Car_Hit"), 1u);
    EXPECT_THAT(log.TakeErrors(), testing::HasSubstr("Skill/Prefabs/Missing"));
}

TEST_F(SceneLoadTest, EachChangeBuildsTheBattleSceneAfreshAndDropsASecondRequest) {
    StartInStage();
    SceneLoadManager& scenes = SceneLoadManager::Instance();
    // The second round asks for a stage with a parameter, which has to reach the loader.
    for (const auto& [type, param] : {std::pair(eSceneType::Boss, ""), {eSceneType::Stage, "BOSS"}}) {
        const Handle<Node> oldNode = Scene::Get().Create("Marker");
        const Handle<PoolManager> oldPools = PoolManager::Instance();
        scenes.LoadScene(type, true, param);
        // Comes while the first change is running and is dropped. In the Boss round the scene type
        // shows this; in the Stage round the types are equal, and the parameter seen by IsBossPage
        // after the loop shows it.
        scenes.LoadScene(eSceneType::Stage, true);
        RunUntil([&] { return !scenes.IsChangeScene; });

        EXPECT_EQ(scenes.CurSceneType, type);
        EXPECT_EQ(Scene::Get().Name(), "Main");
        EXPECT_FALSE(oldNode || oldPools);
        EXPECT_TRUE(PoolManager::Instance().IsUpdate() && UnitManager::Instance().IsUpdate());
    }
    EXPECT_TRUE(scenes.GetCurScene<SceneController::Stage::StageSceneLoader>()->IsBossPage);
}

TEST_F(SceneLoadTest, TheScenesPagesLeaveTheGpuBeforeTheNextScenesAreMade) {
    StartInStage();
    // Textures reach the GPU through drawing, which needs a window, even if nobody sees it.
    const std::unique_ptr<Window> window = Window::OpenOffscreen({270, 480});
    ASSERT_TRUE(window);
    const auto draw = [this] {
        engine->RunFrame(FrameSeconds, Engine::Drawing::On);
        return Renderer::Get().TexturesOnGpu();
    };
    const int inStage = draw();
    SceneLoadManager& scenes = SceneLoadManager::Instance();
    scenes.LoadScene(eSceneType::Boss, true);
    int fewest = inStage;
    // Takes the lowest count over the whole change, because the low point lies between two scenes
    // and may last a few frames. The limit of 600 ends the loop if the change hangs.
    for (int frame = 0; scenes.IsChangeScene && frame < 600; ++frame) fewest = std::min(fewest, draw());
    EXPECT_FALSE(scenes.IsChangeScene);
    // Those of the loading screen at most: the stage's backdrop, its units and the lobby are gone.
    EXPECT_LE(fewest, inStage / 2) << inStage;
    // The new scene's textures are there now, so the low point was not simply the end state.
    EXPECT_GT(draw(), fewest);
}

}  // namespace
