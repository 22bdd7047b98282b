/*
 * Loads what a fight needs and pre-creates enemies before it starts. Load only starts the work:
 * templates, skills and the map add to _loadCount and take themselves off when done. EndLoad polls
 * that count down to zero, then runs PlayManager and UnitManager and waits for the screens. The
 * stage loader walks the tables from barracks to enemy groups to the enemies that deaths spawn,
 * while the boss loader takes one boss row.
 */
#include "framework/scenes/BattleSceneLoaders.h"

#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/StageInfoData.h"
#include "tables/rows/WeaponTables.h"
#include "ui/UIManager.h"
#include "ui/hud/UIHUD.h"

namespace SceneController::Stage {
namespace {

constexpr std::string_view EnemyFolder = "Units/Enemys/Prefabs";
constexpr int DeathSpawnPreCount = 4;

/// How many enemies of a kind are made before the battle.
int PreCreateCount(int enemyType) {
    switch (enemyType) {
        case 1: return 50;
        case 3:
        case 4: return 20;
        case 5: return 5;
        default: return 10;
    }
}

}  // namespace

Routine BattleSceneLoader::PreLoad(eSceneType prevSceneType) {
    // The shared labels and the UI set-up are needed once; after the entry scene, whose own
    // PreLoad does both, this returns at once.
    if (prevSceneType != eSceneType::None) co_return;
    co_await AssetBundle::LoadAssetLabel(eAssetBundlePathType::Common, "ui_commons");
    co_await AssetBundle::LoadAssetLabel(eAssetBundlePathType::Common, "default");
    UIManager::Instance().OnPreload(SceneType());
    if (SceneType() == eSceneType::Stage) UIManager::Instance().ActiveUI(eUIType::SystemMessage);
}

Routine BattleSceneLoader::EndLoad(eSceneType) {
    while (_loadCount > 0) co_await NextFrame();
    co_await PlayManager::Instance().OnLoad(SceneType(), true);
    co_await UnitManager::Instance().OnLoad(SceneType());

    UIManager& ui = UIManager::Instance();
    while (ui.IsLoading(eUIType::HUD) || ui.IsLoading(eUIType::Lobby)) co_await NextFrame();
    if (UIHUD* hud = ui.Get<UIHUD>()) hud->PreloadFonts(Vec3(1000));  // far off the screen
    PlayManager::Instance().OnEndLoad();
    co_await NextFrame();
}

void BattleSceneLoader::LoadTemplate(std::string_view folder, std::string_view name,
                                     std::function<void(const Template&)> onLoaded) {
    if (name.empty()) return;
    // Counted before the request, because a load that finishes at once would otherwise take the
    // count below zero. The callback runs onLoaded before it counts down, so EndLoad cannot go on
    // until the objects are made, and a null template counts down as well.
    ++_loadCount;
    const std::string path = fmt::format("{}/{}.prefab", folder, name);
    Resource::AsyncLoadByInGameArt(*this, path, [this, onLoaded](const TemplatePtr& source) {
        if (source && onLoaded) onLoaded(*source);
        --_loadCount;
    });
}

void BattleSceneLoader::LoadSkill(int tid, int preCount) {
    // The skill loads report themselves as changes to the count, so EndLoad waits for them too; a
    // tid of 0 or less means no skill.
    if (tid > 0) Utility::LoadSkills(*this, tid, preCount, [this](int change) { _loadCount += change; });
}

void BattleSceneLoader::LoadWeapons(const std::vector<const WeaponTableData*>& weapons, int preCount) {
    for (const WeaponTableData* weapon : weapons) {
        LoadTemplate("Guns/Prefabs", weapon->Path_01);
        LoadTemplate("Guns/Prefabs", weapon->Path_02);
        LoadTemplate("Guns/Prefabs", weapon->Path_03);
        LoadSkill(weapon->Skill_01, preCount);
        LoadSkill(weapon->Skill_02, preCount);
    }
}

void BattleSceneLoader::LoadMapAndScreens(const IStageTableData& stage) {
    // EndLoad waits for the map through this count, and for the two screens through IsLoading.
    ++_loadCount;
    const std::string path = "Stages/Prefabs/" + stage.Path;
    Resource::InstantiateAsyncByArtPath(*this, eAssetBundlePathType::InGame, path, [this](Node*) { --_loadCount; });
    UIManager::Instance().ActiveUI(eUIType::HUD);
    UIManager::Instance().Preload(eUIType::Lobby);
}

StageSceneLoader::StageSceneLoader(std::string_view sceneParams)
    : IsBossPage(sceneParams.find("BOSS") != sceneParams.npos) {}

Routine StageSceneLoader::Load(eSceneType) {
    UIManager::Instance().Preload(eUIType::Lobby);
    PoolManager::Instance().OnLoad();
    co_await UnitManager::Instance().OnPreLoad(eSceneType::Stage);

    const UserDataManager& user = UserDataManager::Instance();
    const StageTableData& stage = *user.StageInfo()->Table;
    // For a new player EntrySceneLoader has started BattleBGM, which is left playing here.
    if (!user.IsNewUser) GameSoundManager::Instance().PlayBGM(stage.BGM);

    LoadWeapons(stage.Weapons(), 2);
    LoadBarracksAndEnemies(stage);
    LoadMapAndScreens(stage);
}

Routine StageSceneLoader::DeleteScene() {
    co_await UnitManager::Instance().DeleteScene();
    co_await PoolManager::Instance().PoolDelete();
    co_await NextFrame();
}

void StageSceneLoader::LoadBarracksAndEnemies(const IStageTableData& stage) {
    const TableManager& tables = TableManager::Instance();
    std::vector<int> groups;
    for (const BarrackTableData* barrack : tables.GetAllTableData<BarrackTableData>()) {
        if (barrack->Stage != stage.ID) continue;
        // A group is taken once: barracks with groups 3, 3 and 7 give 3 and 7. Otherwise the
        // enemies of group 3 would be pre-created twice.
        if (std::ranges::count(groups, barrack->EnermyGroupID) == 0) groups.push_back(barrack->EnermyGroupID);
        LoadTemplate("Units/Barracks/Prefabs", barrack->Prefab);
    }

    for (const int group : groups) {
        for (const EnemyTableData* enemy : tables.GetAllTableData<EnemyTableData>()) {
            if (enemy->GroupID != group) continue;
            LoadEnemy(*enemy, PreCreateCount(enemy->Type), 5);
            if (enemy->DieSpawnGroupID > 0) LoadDeathSpawns(enemy->DieSpawnGroupID);
        }
    }
}

// Goes one level deep: the DieSpawnGroupID of the enemies loaded here is not followed, so groups
// that spawn each other cannot loop. Each matching row adds DeathSpawnPreCount, so an enemy named
// by two rows gets 8.
void StageSceneLoader::LoadDeathSpawns(int spawnGroup) {
    const TableManager& tables = TableManager::Instance();
    for (const SpawnTableData* spawn : tables.GetAllTableData<SpawnTableData>()) {
        if (spawn->GroupID != spawnGroup) continue;
        if (const auto* enemy = tables.GetTable<EnemyTableData>(spawn->SpawnTID))
            LoadEnemy(*enemy, DeathSpawnPreCount, 2);
    }
}

void StageSceneLoader::LoadEnemy(const EnemyTableData& enemy, int count, int skillPreCount) {
    // The row is captured by address, since the callback may run after this method returns; it
    // must stay in the tables until then. For a type 1 enemy of a barrack's group,
    // OnPreCreateEnemy runs 50 times in one go.
    LoadTemplate(EnemyFolder, enemy.Path, [row = &enemy, count](const Template& source) {
        for (int i = 0; i < count; ++i) UnitManager::Instance().OnPreCreateEnemy(source, row);
    });
    LoadSkill(enemy.Skill_01, skillPreCount);
}

Routine BossSceneLoader::Load(eSceneType) {
    co_await UnitManager::Instance().OnPreLoad(eSceneType::Boss);
    UIManager::Instance().Preload(eUIType::Lobby);
    PoolManager::Instance().OnLoad();

    BossStageInfoData& progress = *UserDataManager::Instance().BossStageInfo();
    LoadWeapons(progress.Weapons(), 1);
    if (const auto* boss = TableManager::Instance().GetTable<BossTableData>(progress.Table->BossTID)) {
        // Without a callback, the boss's template is loaded but no boss is pre-created.
        LoadTemplate(EnemyFolder, boss->Prefab);
        LoadSkill(boss->Skill_01, 1);
        LoadSkill(boss->Skill_02, 1);
    }
    LoadMapAndScreens(*progress.Table);
}

Routine BossSceneLoader::DeleteScene() {
    co_await UnitManager::Instance().DeleteScene();
    co_await NextFrame();
}

}  // namespace SceneController::Stage
