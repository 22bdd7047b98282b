// From the load of a scene to the start of its battle.

#include "battle/field/CameraObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/BattleScreens.h"
#include "battle/flow/BoxObjects.h"
#include "battle/flow/PlayManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/events/JobManager.h"
#include "framework/events/ObserverManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/scenes/BattleSceneLoaders.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/StageInfoData.h"
#include "player/stats/UserGunData.h"
#include "player/tutorial/TutorialManager.h"
#include "units/car/PlayerCar.h"

using SceneController::Stage::StageSceneLoader;

namespace {

constexpr int PayoutCoinCount = 10;
/// How long the frames after a battle's start have to draw a page for it to stay. A boss, which waits beyond the edge
/// of the view, walks into it a third of a second in.
constexpr double StartDropSeconds = 1;

void BuildStoredBox(CarBoxInfo& box) {
    BoxObjects::CreateBox(box);
    if (!box.SelectWeapon) return;
    BoxObjects::MountWeapon(box);
    if (const auto survivor = UserDataManager::Instance().GetUnitInfo(box.BatchSurvivorTID)) {
        BoxObjects::SeatSurvivor(box, survivor);
    }
}

}  // namespace

Camera* PlayManager::MainCam() const {
    return Cam ? Cam->MainCam.Get() : nullptr;
}

Routine PlayManager::OnLoad(eSceneType curScene, bool isLoadData) {
    UserDataManager& player = UserDataManager::Instance();
    IsEndGame = false;
    if (curScene == eSceneType::Boss) {
        StageTable = player.BossStageInfo()->Table;
    } else {
        StageTable = player.StageInfo()->Table;
    }

    ForgetLastScene();
    PlayerInfo = std::make_shared<PlayerCarInfo>();
    if (isLoadData) {
        PlayerInfo->SaveBoxInfos = player.CarBoxes();
        for (const auto& box : *PlayerInfo->SaveBoxInfos) box->Load();
    }

    Cam = Scene::Get().FindComponent<CameraObject>();
    Cam->Init();

    const std::shared_ptr<PlayerUnitInfo> leader = player.GetLeaderUnitInfo();
    leader->RefreshClipStats(nullptr);
    leader->SelectGun->SetStats(leader->ClipStats);
    leader->SelectGun->KillCount = 0;
    PlayerInfo->LeaderUnitInfo = leader;
    PlayerInfo->Reset();
    Routine loadModels = BoxObjects::LoadWeaponModels(*this, PlayerInfo->BoxInfos);
    co_await loadModels;
    for (const auto& box : PlayerInfo->BoxInfos) BuildStoredBox(*box);

    PlayData()->AddPer = static_cast<float>(player.GetOwnCostumeStatValue(eStatType::ENEGY_RECOVER));
}

void PlayManager::OnEndLoad() {
    Log::Debug("Check OnEndLoad");
    for (const auto& box : PlayerInfo->BoxInfos) BattleScreens::CreateBoxWidget(box);

    // Coins that the last scene dropped as it was torn down are not the lobby's.
    BattleScreens::LandAll();
    _goldInFlight = 0;
    InGameGetGold = 0;

    const bool isArrival = IsVictoryAction();
    if (isArrival) {
        _waitingPayout = OwnGoldValue();
        SetOwnGoldValue(0);
    }
    _gameStateType = eGameStateType::LOBBY;

    PlayerCar& car = *UnitManager::Instance().Player;
    Cam->SetLobby(car.GetNode());
    car.Refresh(isArrival ? eStateType::APPEAR : eStateType::LOBBY);
}

void PlayManager::OnPlayerReady(PlayerCar& player) {
    Log::Debug("Check OnPlayerReady");
    if (std::exchange(UserDataManager::Instance().IsNewUser, false)) {
        OnStartGame();
        BattleScreens::OpenWelcome();
        return;
    }

    if (IsBossScene()) {
        BattleScreens::OpenLobby(false);
    } else if (const auto* loader = SceneLoadManager::Instance().GetCurScene<StageSceneLoader>()) {
        BattleScreens::OpenLobby(loader->IsBossPage);
    }

    if (const float payout = std::exchange(_waitingPayout, 0); payout > 0) {
        AddGetGoldByUI(payout, Utility::ConvertWorldToUIPos(Vec3(player.Pos(), 0)), PayoutCoinCount);
    }
    UserDataManager::Instance().OpenPopups();
}

void PlayManager::OnStartGame() {
    if (!IsLobby() || !UnitManager::Instance().Player->Unit()) return;

    BattleScreens::LandAll();
    InGameGetGold = 0;
    _goldInFlight = 0;

    TutorialManager::StartScene(false);
    GameSoundManager::Instance().PlayBGM(GameSoundManager::BattleBGM);
    QueueEnergyTick();
    PlayData()->StartGame();
    Cam->OnPlayCam();
    BattleScreens::OpenBattle();
    UnitManager::Instance().OnStartGame();
    // The lobby and its popups have gone. Their pages go once the battle has been drawn a moment, rather than lie
    // beside the battle's own until they have gone undrawn for a while. The start's own frame draws neither the lobby
    // nor yet all of the battle, and no one frame soon after draws all of it: a drop with one let go of pages that the
    // next frames read again.
    if (Renderer::Exists()) Renderer::Get().DropUndrawnTextures(StartDropSeconds);

    // Still in the lobby state, so that the boxes are stored.
    SaveData(true);
    _gameStateType = eGameStateType::PLAY;
}

void PlayManager::OnStopGame(bool isStop) {
    Log::Debug("Check Stop {}", isStop);
    if (UnitManager::IsLoad()) UnitManager::Instance().SetIsUpdate(!isStop);
    if (PoolManager::IsLoad()) PoolManager::Instance().SetIsUpdate(!isStop);
    JobManager::Instance().SetIsUpdate(!isStop);
    ObserverManager::Instance().OnEvent<eObserverType::StopGame>(isStop);
}

void PlayManager::ForgetLastScene() {
    _wonBoxes.clear();
    if (!PlayerInfo) return;
    for (const auto& box : *PlayerInfo->SaveBoxInfos) box->ForgetSceneObjects();
}
