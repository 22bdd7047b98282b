#include "battle/flow/PlayManager.h"

#include "framework/scenes/SceneLoadManager.h"
#include "player/UserDataManager.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/StageInfoData.h"

const std::shared_ptr<BattlePlayData>& PlayManager::PlayData() const {
    return UserDataManager::Instance().PlayData();
}

std::vector<const WeaponTableData*> PlayManager::CurStageWeapons() {
    const UserDataManager& player = UserDataManager::Instance();
    return IsBossScene() ? player.BossStageInfo()->Weapons() : player.StageInfo()->Table->Weapons();
}

void PlayManager::Init() {
    MonoManager::Init();
    Routines::Start(*this, KeepLobbySaved());
}

void PlayManager::SaveData(bool isQuit) {
    UserDataManager::Instance().OnSave(isQuit, PrepareSave());
}

float PlayManager::PrepareSave() {
    double comingGold = _waitingPayout;
    if (IsLobby()) {
        PlayerInfo->OnSaveBox();
        comingGold += _goldInFlight;
    }
    return static_cast<float>(comingGold);
}

// A battle has save points at its start and its end, but the lobby has none until the player leaves it, and a desktop
// can end at any moment.
Routine PlayManager::KeepLobbySaved() {
    while (true) {
        co_await WaitRealSeconds(LobbySaveSeconds);
        if (IsLobby() && !SceneLoadManager::Instance().IsChangeScene) {
            UserDataManager::Instance().SaveChanges(PrepareSave());
        }
    }
}

bool PlayManager::IsBossScene() {
    return SceneLoadManager::IsLoad() && SceneLoadManager::Instance().CurSceneType == eSceneType::Boss;
}
