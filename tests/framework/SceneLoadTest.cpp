#include "framework/core/Core.h"
#include "framework/scenes/SceneLoadManager.h"
#include "support/GameFixture.h"

namespace {

using SceneLoadTest = GameFixture;

TEST_F(SceneLoadTest, AKindWithoutALoaderIsRefusedBeforeAnythingChanges) {
    StartManagers();
    SceneLoadManager::Instance().LoadScene(eSceneType::Lobby, true);
    EXPECT_THAT(log.TakeErrors(), testing::HasSubstr("Lobby"));
    EXPECT_FALSE(SceneLoadManager::Instance().IsChangeScene);
}

TEST_F(SceneLoadTest, TheCurrentSceneIsNotLoadedAgain) {
    StartManagers();
    const Object owner;
    const auto survivesLoad = [&] {
        const Handle<Node> node = Scene::Get().Create("Marker");
        Routines::Start(owner, SceneLoadManager::LoadScene("Temp"));
        RunFrames(2);
        return node != nullptr;
    };
    EXPECT_FALSE(survivesLoad());
    EXPECT_TRUE(survivesLoad());
    EXPECT_TRUE(Core::IsLoad());
}

}  // namespace
