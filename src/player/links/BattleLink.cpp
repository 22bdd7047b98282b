/*
 * Passes the rules' questions and orders on to the scene, battle and unit managers, after testing
 * that the manager is loaded. Without it a question gets a neutral answer, such as None, false, 0
 * or null, and an order does nothing, so callers need no test of their own.
 */
#include "player/links/BattleLink.h"

#include "battle/field/StageUnitController.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "framework/scenes/SceneLoadManager.h"
#include "player/stats/PlayerCarInfo.h"

namespace BattleLink {
namespace {

// Null both without a battle manager and while it has no car, so one test covers the two cases.
PlayerCarInfo* Car() {
    return PlayManager::IsLoad() ? PlayManager::Instance().PlayerInfo.get() : nullptr;
}

}  // namespace

eSceneType CurSceneType() {
    return SceneLoadManager::IsLoad() ? SceneLoadManager::Instance().CurSceneType : eSceneType::None;
}

bool IsChangingScene() {
    return SceneLoadManager::IsLoad() && SceneLoadManager::Instance().IsChangeScene;
}

bool IsLobby() {
    return PlayManager::IsLoad() && PlayManager::Instance().IsLobby();
}

void StopBattle(bool isStop) {
    // IsLobby is also false without a manager, so it cannot replace the load test.
    if (PlayManager::IsLoad() && !IsLobby()) PlayManager::Instance().OnStopGame(isStop);
}

float OwnGold() {
    return PlayManager::IsLoad() ? PlayManager::Instance().OwnGoldValue() : 0;
}

void AddOwnGold(int gold) {
    if (PlayManager::IsLoad()) PlayManager::Instance().OnAddOwnGold(gold);
}

int BoxCount() {
    return Car() ? static_cast<int>(Car()->BoxInfos.size()) : 0;
}

std::shared_ptr<CarBoxInfo> BoxSeating(int survivorTID) {
    return Car() ? PlayManager::Instance().GetBoxInfoBySurvivorTID(survivorTID) : nullptr;
}

void SaveBoxes() {
    if (Car()) Car()->OnSaveBox();
}

void PlaceRoulette(int barrackNumber, const RouletteTableData& roulette) {
    if (!UnitManager::IsLoad()) return;
    // The cast gives null when the current controller is not the stage one, and then nothing is
    // placed.
    if (auto* stage = dynamic_cast<UnitController::Stage::StageUnitController*>(UnitManager::Instance().Ctr.get())) {
        stage->CreateRouletObject(barrackNumber, &roulette);
    }
}

}  // namespace BattleLink
