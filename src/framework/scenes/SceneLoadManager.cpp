#include "framework/scenes/SceneLoadManager.h"

#include "battle/flow/PlayManager.h"
#include "engine/render/Renderer.h"
#include "framework/assets/AssetBundle.h"
#include "framework/core/Core.h"
#include "framework/scenes/BattleSceneLoaders.h"
#include "framework/scenes/EntrySceneLoader.h"
#include "ui/UIManager.h"

void SceneLoadManager::StartSceneLoad() {
    CurScene = CreateSceneLoader(eSceneType::Entry, {});
    Routines::Start(*this, StartLoadScene());
}

void SceneLoadManager::LoadScene(eSceneType sceneType, bool isTempScene, std::string_view param) {
    if (IsDestroyed() || IsChangeScene) return;
    std::shared_ptr<Loader> loader = CreateSceneLoader(sceneType, param);
    if (!loader) return;

    IsChangeScene = true;
    UIManager::Instance().OnStopAllParticleImages();
    Routines::Start(*this, CoroutineLoadScene(std::move(loader), isTempScene));
}

Routine SceneLoadManager::LoadScene(std::string sceneName) {
    if (Scene::Get().Name() != sceneName) co_await Scene::Get().LoadAsync(sceneName);
}

std::shared_ptr<SceneLoadManager::Loader> SceneLoadManager::CreateSceneLoader(eSceneType sceneType,
                                                                              std::string_view param) {
    switch (sceneType) {
        case eSceneType::Entry: return std::make_shared<SceneController::Entry::EntrySceneLoader>();
        case eSceneType::Stage: return std::make_shared<SceneController::Stage::StageSceneLoader>(param);
        case eSceneType::Boss: return std::make_shared<SceneController::Stage::BossSceneLoader>();
        default: Log::Error("없어 {}", EnumName(sceneType)); return nullptr;
    }
}

Routine SceneLoadManager::StartLoadScene() {
    // Its `EndLoad` may ask for the next scene, which replaces `CurScene` while that routine is still running.
    const std::shared_ptr<Loader> loader = CurScene;
    CurSceneType = loader->SceneType();
    co_await loader->PreLoad(eSceneType::None);
    co_await Core::Instance().LoadSceneManagers(CurSceneType);
    co_await loader->Load(eSceneType::None);
    Core::Instance().UnLoadSceneManagers(eSceneType::None);
    co_await loader->EndLoad(eSceneType::None);
    CurScene->EndScene();
}

Routine SceneLoadManager::CoroutineLoadScene(std::shared_ptr<Loader> loader, bool isTempScene) {
    const eUIType loadingScreen = PlayManager::Instance().IsVictory() ? eUIType::LoadingNext : eUIType::Loading;
    UIManager::Instance().ActiveUI(loadingScreen);

    std::shared_ptr<Loader> oldLoader = std::exchange(CurScene, loader);
    const eSceneType prevSceneType = oldLoader ? oldLoader->SceneType() : eSceneType::Entry;
    UIManager::Instance().AllClear();
    // A popup that closed into this change, as a result's Collect does, asked for the pages that this frame leaves
    // undrawn to go. This frame draws no screen, not even the loading screen yet, whose pages would go and be read
    // again in the next. The old scene's pages go below instead, once the loading screen covers it.
    if (Renderer::Exists()) Renderer::Get().KeepUndrawnTextures();
    if (oldLoader) co_await oldLoader->DeleteScene();
    oldLoader.reset();

    Core::Instance().UnLoadSceneManagers(prevSceneType);
    if (isTempScene) co_await LoadScene(std::string(EnumName(eSceneType::Temp)));
    AssetBundle::ReleaseTarget(prevSceneType);
    // The pages of the scene that was left go before the new one's are made: by now the loading screen covers it.
    if (Renderer::Exists()) Renderer::Get().DropUndrawnTextures();

    co_await loader->PreLoad(prevSceneType);
    CurSceneType = loader->SceneType();
    co_await Core::Instance().LoadSceneManagers(CurSceneType);
    co_await LoadScene(loader->SceneName());
    co_await loader->Load(prevSceneType);
    co_await loader->EndLoad(prevSceneType);

    loader->EndScene();
    UIManager::Instance().Deactive(loadingScreen);
    IsChangeScene = false;
}
