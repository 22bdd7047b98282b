/*
 * Moves gold between the coins in flight, a battle's earnings and the stored purses, of which the
 * boss scene and the stage have one each. AddGold chooses the target by state: in the lobby it
 * changes the purse, otherwise it adds to InGameGetGold. A purchase goes through CanPay and
 * TryPay, which hands AddGold the price as a negative value. The sum in _goldInFlight, raised at
 * launch and lowered at landing, tells the lobby whether a coin is still expected.
 */
#include "battle/flow/BattleScreens.h"
#include "battle/flow/FlyingShares.h"
#include "battle/flow/PlayManager.h"
#include "framework/events/ObserverManager.h"
#include "framework/sound/GameSoundManager.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/UserDatas.h"

namespace {

/// Rounded down, as every price is compared with it and every label writes it: a counter that rounded up would
/// promise a purchase that is then refused.
void ShowGold(float gold) {
    ObserverManager::Instance().OnEvent<eObserverType::Update_GOLD>(FloorToInt(gold));
}

}  // namespace

float PlayManager::OwnGoldValue() const {
    const UserDatas& record = *UserDataManager::Instance().UserData;
    return IsBossScene() ? record.BossGold : record.StageGold;
}

void PlayManager::SetOwnGoldValue(float gold) {
    UserDatas& record = *UserDataManager::Instance().UserData;
    (IsBossScene() ? record.BossGold : record.StageGold) = gold;
}

void PlayManager::AddGetGoldByUI(float value, Vec2 uiPos, int goldCount) {
    Log::Debug("Gold value:{}/ goldCount:{}", value, goldCount);
    for (const float share : FlyingShares(value, goldCount)) {
        _goldInFlight += share;
        BattleScreens::FlyGold(share, uiPos, IsLobby());
    }
}

void PlayManager::AddGold(float value) {
    // Read before the landing coin is taken off, or the last one would look unexpected: with 5 in
    // flight and 5 landing, the sum falls to 0 but the coin still counts.
    const bool wasExpected = _goldInFlight > 0;
    if (value > 0) {
        _goldInFlight = std::max(_goldInFlight - value, 0.0);
        GameSoundManager::Instance().Play2D(GameSoundManager::GetGold);
    }

    if (IsLobby()) {
        // A payment always goes through. A coin counts only while some are in flight, so one that
        // lands after the sum was reset leaves the purse alone.
        if (value < 0 || wasExpected) SetOwnGoldValue(OwnGoldValue() + value);
        ShowGold(OwnGoldValue());
        return;
    }

    if (value > 0) UserDataManager::Instance().UpdateMission(eMissionType::GET_GOLD, value);
    if (!IsVictory()) {
        InGameGetGold += value;
        if (InGameGetGold <= 0) Log::Error("Gold {}, {}", InGameGetGold, value);
    }
    ShowGold(InGameGetGold);
}

void PlayManager::OnAddOwnGold(int gold) {
    SetOwnGoldValue(OwnGoldValue() + static_cast<float>(gold));
    ShowGold(OwnGoldValue());
}

bool PlayManager::CanPay(int price) const {
    // Nothing can be bought outside the lobby, and that refusal shows no toast; only a lack of
    // gold does.
    if (!IsLobby()) return false;
    if (GetOwnGold() >= price) return true;
    ScreenLink::ShowCostToast(eCostType::GOLD);
    return false;
}

bool PlayManager::TryPay(int price) {
    if (!CanPay(price)) return false;
    AddGold(static_cast<float>(-price));
    return true;
}

void PlayManager::ShowAtMaximum() {
    ScreenLink::ShowToast("MESSAGE_06");
}

void PlayManager::PlayUpgradeSound() {
    GameSoundManager::Instance().Play2D(GameSoundManager::LvUP);
}
