// The end of a battle, and the way to the next scene.

#include "battle/field/CameraObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/BattleScreens.h"
#include "battle/flow/PlayManager.h"
#include "engine/render/Renderer.h"
#include "framework/events/JobManager.h"
#include "framework/options/LocalGameData.h"
#include "framework/scenes/SceneLoadManager.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/StageInfoData.h"
#include "player/stats/StatMath.h"
#include "services/MyAnalytics.h"
#include "units/car/PlayerCar.h"

namespace {

constexpr const char* BossPage = "BOSS";  // the scene parameter that opens the lobby on its boss tab

/// Once a stage, a defeat that got far enough pays a part of the clear's rewards in advance.
bool IsMiddleRewardDue() {
    return !UserDataManager::Instance().StageInfo()->IsClearMiddle &&
           UnitManager::Instance().BarracNumber() > LocalGameData::Value().StageRewardBarrackNumber;
}

RewardList GrantMiddleReward() {
    UserDataManager& player = UserDataManager::Instance();
    StageInfoData& stage = *player.StageInfo();
    stage.IsClearMiddle = true;

    RewardList rewards;
    if (const int gear = stage.DropTable->Gear; gear > 0) {
        player.AddCostValue(eCostType::GEAR, static_cast<float>(gear), true);
        UserDataManager::AddRewardData(rewards, eRewardType::GEAR, gear);
    }
    if (const int clips = stage.DropTable->Box_01; clips > 0) {
        player.AddGachaClips(eClipPartType::ALL, clips, stage.Rates(), rewards, 0);
    }
    return rewards;
}

}  // namespace

bool PlayManager::OnEndGame(bool isVictory) {
    if (!IsPlay() && _gameStateType != eGameStateType::LEAVE) return false;

    JobManager::Instance().AllClear();
    Cam->Release();
    isVictory ? Win() : Lose();
    // The battle is over. The pages that this frame does not draw, such as those of what the result's panel hides, go
    // now rather than stay beside the result's own until the next scene.
    if (Renderer::Exists()) Renderer::Get().DropUndrawnTextures();
    return true;
}

void PlayManager::LeaveGame() {
    if (!IsPlay()) return;
    _gameStateType = eGameStateType::LEAVE;
    PlayerInfo->CurHp = 0;
    UnitManager::Instance().Player->ChangeState(eStateType::DEATH);
}

void PlayManager::OnReward(bool isAds) {
    if (!SettleDefeat(isAds)) return;

    if (StageTable->SceneType() == eSceneType::Stage && IsMiddleRewardDue()) {
        ScreenLink::OpenReward(eResultType::NORMAL, GrantMiddleReward());
    } else {
        SceneLoadManager::Instance().LoadScene(StageTable->SceneType(), true, "");
    }
}

void PlayManager::SaveOnQuit() {
    // The fail popup promises the gold that was earned, and the game may end before the player chooses. It is kept as
    // closing the popup keeps it, without the ad's doubling. A middle reward that is due stays due: the stage's clear
    // pays it as well.
    SettleDefeat(false);
    SaveData(true);
}

bool PlayManager::SettleDefeat(bool isAds) {
    if (_gameStateType != eGameStateType::FAIL || std::exchange(_isDefeatSettled, true)) return false;
    BattleScreens::LandAll();
    _waitingPayout = std::exchange(InGameGetGold, 0) * (isAds ? 2 : 1);
    return true;
}

void PlayManager::OnEndReward() {
    const bool wasBoss = StageTable->SceneType() == eSceneType::Boss;
    SceneLoadManager::Instance().LoadScene(eSceneType::Stage, true, wasBoss ? BossPage : "");
    SaveData(false);
}

void PlayManager::GotoLobby() {
    SwitchMode(eSceneType::Stage, BossPage);
}

void PlayManager::GotoBoss() {
    // The key is spent only when the boss is beaten.
    if (UserDataManager::Instance().BossKeyTotalCount() <= 0) {
        ScreenLink::ShowCostToast(eCostType::FREE_BOSS_KEY);
        return;
    }
    SwitchMode(eSceneType::Boss, "");
}

void PlayManager::Lose() {
    if (IsPlay()) PlayData()->Failed();
    _gameStateType = eGameStateType::FAIL;
    _isDefeatSettled = false;

    const char* mode = IsBossScene() ? "Boss" : "Stage";
    MyAnalytics::Log(fmt::format("Failed_{}_{}", mode, StageTable->ID));
    MyAnalytics::Log(fmt::format("Failed_{}GetGold_{}", mode, InGameGetGold));
    BattleScreens::OpenFail();
}

void PlayManager::Win() {
    IsEndGame = true;
    RewardList rewards = UserDataManager::Instance().ClearStage();

    // The next stage starts from a bare car, with no gold but what the leader's clips bring.
    PlayerInfo->EndGame();
    _wonBoxes = std::exchange(*PlayerInfo->SaveBoxInfos, {});
    PlayerInfo->BoxInfos.clear();
    PlayData()->Reset();
    InGameGetGold = 0;
    _goldInFlight = 0;
    const int startGold = WholeUnits(PlayerInfo->LeaderUnitInfo->GetClipValue(eWeaponEnhanceType::START_GOLD));
    SetOwnGoldValue(static_cast<float>(startGold));

    _gameStateType = IsBossScene() ? eGameStateType::VICTORY_NOT_ACTION : eGameStateType::VICTORY;
    SaveData(false);
    BattleScreens::OpenVictory(std::move(rewards));
}

void PlayManager::SwitchMode(eSceneType scene, const char* parameter) {
    // The request lands the coins in flight, so the save has them.
    SceneLoadManager::Instance().LoadScene(scene, true, parameter);
    SaveData(false);
    _goldInFlight = 0;
    InGameGetGold = 0;
}
