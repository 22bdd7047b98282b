/*
 * Takes the game from its first canvas to the stage or the intro. PreLoad shows the title, then
 * starts the loads that _loadCount counts. Load connects to the network beside the notification
 * request, opens the CTU screen if IsGDPR is false, and waits for that count before it loads the
 * user data. EndLoad waits for the ads and picks the next step. Callbacks change _loadCount and
 * _isConnecting, and the waits poll them once a frame.
 */
#include "framework/scenes/EntrySceneLoader.h"

#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "framework/assets/Resource.h"
#include "framework/core/Core.h"
#include "framework/core/InitGame.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/sound/GameSoundManager.h"
#include "player/UserDataManager.h"
#include "player/stats/StageInfoData.h"
#include "services/AdsController.h"
#include "services/LocalPushController.h"
#include "services/MyAnalytics.h"
#include "services/Offerwall.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/SurvivorTables.h"
#include "tables/rows/WeaponTables.h"
#include "ui/UIManager.h"

namespace SceneController::Entry {
namespace {

constexpr int BoxLevelCount = 5;

Routine LoadLabel(std::string label) {
    return AssetBundle::LoadAssetLabel(eAssetBundlePathType::Common, std::move(label));
}

}  // namespace

std::string EntrySceneLoader::SceneName() const {
    return InitGame::SceneName;
}

Routine EntrySceneLoader::PreLoad(eSceneType) {
    co_await LoadLabel("ui_commons");
    UIManager& ui = UIManager::Instance();
    ui.OnPreload(eSceneType::Entry);
    ui.ActiveUI(eUIType::Title);
    while (ui.IsLoading(eUIType::Title)) co_await NextFrame();

    // The scene's own canvas covers the screen until the title is up.
    if (auto* splash = Scene::Get().Root().GetBelow<Canvas>()) splash->GetNode().SetActive(false);
    ui.ActiveUI(eUIType::SystemMessage);
    for (const eUIType screen : {eUIType::Loading, eUIType::LoadingNext, eUIType::Reward}) ui.Preload(screen);
    co_await LoadLabel("default");
    co_await LoadLabel("sounds");

    // Stands for OnLoadUIs alone. It is an assignment, so it has to come before
    // PreloadBattleAssets, which adds one for each asset.
    _loadCount = 1;
    ui.OnLoadUIs(Owned(*this, [this] { --_loadCount; }));
    PreloadBattleAssets();
}

Routine EntrySceneLoader::Load(eSceneType) {
    UserDataManager& user = UserDataManager::Instance();
    // Set before connecting, so that a callback that comes at once is not overwritten, which would
    // leave the wait below without end.
    _isConnecting = true;
    Core::Instance().ConnectNetwork(false, true, Owned(*this, [this] { _isConnecting = false; }));
    co_await user.LocalPushCtr->RequestNotificationPermission();
    while (_isConnecting) co_await NextFrame();
    // Rounded up to a multiple of 2: a time of 6.5 becomes 4 times 2 and is logged as 8.
    MyAnalytics::Log(fmt::format("End_Load_NetworkTime_{}", CeilToInt(Time::Real() / 2) * 2));

    if (!user.IsGDPR()) {
        UIManager& ui = UIManager::Instance();
        // The first wait is for the screen to open, the second for it to close; without the first,
        // a screen still loading would pass for a closed one and the flag would be set too early.
        ui.ActiveUI(eUIType::CTU);
        while (!ui.IsActivate(eUIType::CTU)) co_await NextFrame();
        while (ui.IsActivate(eUIType::CTU)) co_await NextFrame();
        user.SetIsGDPR(true);
    }
    while (_loadCount > 0) co_await NextFrame();

    // Has to come before the stage's music and the purchase counts are looked up below.
    user.LoadUserData();
    if (const StageTableData* stage = user.StageInfo()->Table) GameSoundManager::Instance().PlayBGM(stage->BGM);
    PreloadPackageCells();
    Offerwall::Init();
}

Routine EntrySceneLoader::EndLoad(eSceneType) {
    const UserDataManager& user = UserDataManager::Instance();
    while (!user.AdsCtr->IsInit()) co_await NextFrame();

    if (user.IsNewUser) {
        GameSoundManager::Instance().PlayBGM(GameSoundManager::BattleBGM);
        UIManager::Instance().ActiveUI(eUIType::Intro);
    } else {
        SceneLoadManager::Instance().LoadScene(eSceneType::Stage, false);
    }
}

Routine EntrySceneLoader::DeleteScene() {
    co_await NextFrame();
}

void EntrySceneLoader::Preload(std::string_view artPath) {
    ++_loadCount;
    Resource::AsyncLoadCommon<Asset>(*this, artPath, [this](const AssetPtr&) { --_loadCount; });
}

void EntrySceneLoader::PreloadTemplate(std::string_view folder, std::string_view name) {
    if (!name.empty()) Preload(fmt::format("{}/{}.prefab", folder, name));
}

void EntrySceneLoader::PreloadBattleAssets() {
    const TableManager& tables = TableManager::Instance();
    for (const CostumTableData* costume : tables.GetAllTableData<CostumTableData>()) {
        const bool isBody = costume->SkinPart == eSkinPartType::BODY;
        // A part that is not BODY is looked up among the heads.
        PreloadTemplate(isBody ? "Units/Players/Prefabs/Bodys" : "Units/Players/Prefabs/Heads", costume->Path);
    }
    for (const GunTableData* gun : tables.GetAllTableData<GunTableData>()) {
        PreloadTemplate("Guns/Prefabs", gun->Path);
        if (const auto* skill = tables.GetTable<SkillTableData>(gun->Skill)) {
            PreloadTemplate("Skill/Prefabs", skill->Prefab);
            PreloadTemplate("Effect/Prefabs", skill->HitEffect);
        }
    }
    PreloadTemplate("Units/Players/Prefabs", "Model");
    PreloadTemplate("Car/Prefabs", "Box");
    PreloadTemplate("Car/Prefabs", "Car01_Handrail");
    Preload("Car/Atlas/Car01_Atlas.png[Car01_Box_Empty]");
    for (int level = 1; level <= BoxLevelCount; ++level) {
        // Gives Car01_Box_Lv01 to Car01_Box_Lv05. The zero is fixed in the text, so the number has
        // two digits only up to level 9.
        Preload(fmt::format("Car/Atlas/Car01_Atlas.png[Car01_Box_Lv0{}]", level));
    }
}

void EntrySceneLoader::PreloadPackageCells() {
    for (const PackageTableData* package : TableManager::Instance().GetAllTableData<PackageTableData>()) {
        // With Limits at 1, a package bought once is skipped, as 1 is not below 1.
        const bool isOnSale = UserDataManager::Instance().GetBuyProductCount(package->ID) < package->Limits;
        if (!isOnSale || package->Prefab_Path.empty()) continue;
        // Not added to _loadCount, so no wait here depends on these cells.
        Resource::AsyncLoadCommon(*this, fmt::format("UI/Bundles/Prefabs/Shops/{}.prefab", package->Prefab_Path));
    }
}

}  // namespace SceneController::Entry
