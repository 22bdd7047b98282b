#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/scenes/BaseSceneController.h"

class Template;
struct EnemyTableData;
struct IStageTableData;
struct WeaponTableData;

namespace SceneController::Stage {

/// What the loaders of the two battle kinds share. `Load` starts loading and pooling everything that the fight can
/// spawn, so that the fight never waits for an asset; `EndLoad` waits for it and hands over to the battle.
class BattleSceneLoader : public BaseSceneController {
public:
    LoadingState LoadingType() const override { return LoadingState::LoadStage; }
    std::string SceneName() const override { return "Main"; }

    Routine PreLoad(eSceneType prevSceneType) override;
    Routine EndLoad(eSceneType prevSceneType) override;

protected:
    void LoadTemplate(std::string_view folder, std::string_view name,
                      std::function<void(const Template&)> onLoaded = nullptr);
    void LoadSkill(int tid, int preCount);
    void LoadWeapons(const std::vector<const WeaponTableData*>& weapons, int preCount);
    void LoadMapAndScreens(const IStageTableData& stage);

private:
    int _loadCount = 0;  // loads and creations under way
};

class StageSceneLoader final : public BattleSceneLoader {
public:
    explicit StageSceneLoader(std::string_view sceneParams);

    eSceneType SceneType() const override { return eSceneType::Stage; }
    Routine Load(eSceneType prevSceneType) override;
    Routine DeleteScene() override;

    const bool IsBossPage;  // the lobby opens on the boss tab

private:
    void LoadBarracksAndEnemies(const IStageTableData& stage);
    void LoadDeathSpawns(int spawnGroup);
    void LoadEnemy(const EnemyTableData& enemy, int count, int skillPreCount);
};

class BossSceneLoader final : public BattleSceneLoader {
public:
    eSceneType SceneType() const override { return eSceneType::Boss; }
    Routine Load(eSceneType prevSceneType) override;
    Routine DeleteScene() override;
};

}  // namespace SceneController::Stage
