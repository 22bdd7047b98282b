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

void PlayManager::SaveData(bool isQuit) {
    double comingGold = _waitingPayout;
    if (IsLobby()) {
        PlayerInfo->OnSaveBox();
        comingGold += _goldInFlight;
    }
    UserDataManager::Instance().OnSave(isQuit, static_cast<float>(comingGold));
}

bool PlayManager::IsBossScene() {
    return SceneLoadManager::IsLoad() && SceneLoadManager::Instance().CurSceneType == eSceneType::Boss;
}
