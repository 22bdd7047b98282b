// The survivors in the boxes.

#include "battle/field/UnitManager.h"
#include "battle/flow/BoxObjects.h"
#include "battle/flow/PlayManager.h"
#include "framework/events/ObserverManager.h"
#include "framework/sound/GameSoundManager.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/UserDatas.h"
#include "player/stats/PlayerCarInfo.h"
#include "services/MyAnalytics.h"
#include "units/car/PlayerCar.h"
#include "units/survivors/BoxBatchUnit.h"

namespace {

// Puts survivors into the car's boxes and answers who sits where. The seat is the box's
// BatchSurvivorTID, and a value of 0 or less means that it is free. A survivor holds at most one
// seat, and the leader is refused one. The lookups share FindSeat, which serves both the current
// car's boxes and those saved for the boss.
constexpr int FullCrewSize = 5;

// Gives the first box whose stored TID is equal, or null. The test is plain equality, so callers
// should pass a real survivor's TID: 0 would find a box that stores 0.
std::shared_ptr<CarBoxInfo> FindSeat(const CarBoxList& boxes, int survivorTID) {
    const auto place = std::ranges::find(boxes, survivorTID, &CarBoxInfo::BatchSurvivorTID);
    return place == boxes.end() ? nullptr : *place;
}

}  // namespace

bool PlayManager::OnBatchSurvivor(const std::shared_ptr<CarBoxInfo>& boxInfo,
                                  const std::shared_ptr<PlayerUnitInfo>& unit) {
    // A box needs a weapon before it can take a survivor.
    const bool hasFreeSeat = boxInfo->SelectWeapon && boxInfo->BatchSurvivorTID <= 0;
    if (!hasFreeSeat || UserDataManager::Instance().IsLeaderUnit(unit->TID) || IsBoxBatchSurvivor(unit->TID)) {
        ScreenLink::ShowToast("MESSAGE_07");
        return false;
    }
    // Paid only after all the seat checks, so a refused placement costs nothing.
    if (!TryPay(TableManager::Instance().GetValueInt("BatchSurvivorCostValue"))) return false;

    boxInfo->BatchSurvivorTID = unit->TID;
    MyAnalytics::Log(fmt::format("BatchSurvivor_{}", unit->TID));
    BoxObjects::SeatSurvivor(*boxInfo, unit);
    GameSoundManager::Instance().Play2DCharSound(unit->Table->Sound_01);
    ObserverManager::Instance().OnEvent<eObserverType::Update_HUD_WeaponSlot>();
    return true;
}

// Concerns survivors and not boxes: true while any owned one, apart from the leader, is without a
// seat.
bool PlayManager::IsEmptyBatchSurvivor() const {
    return std::ranges::any_of(UserDataManager::Instance().OwnUnits(), [this](const auto& unit) {
        return unit != PlayerInfo->LeaderUnitInfo && !IsBoxBatchSurvivor(unit->TID);
    });
}

bool PlayManager::IsFullBatchSurvivor() const {
    // Having everyone seated is not enough: with four owned units and none waiting, the answer is
    // still false.
    return !IsEmptyBatchSurvivor() && UserDataManager::Instance().OwnUnitCount() >= FullCrewSize;
}

std::shared_ptr<CarBoxInfo> PlayManager::GetBoxInfoBySurvivorTID(int survivorTID) const {
    return PlayerInfo ? FindSeat(PlayerInfo->BoxInfos, survivorTID) : nullptr;
}

std::shared_ptr<CarBoxInfo> PlayManager::GetBossDataBoxInfo(int survivorTID) const {
    auto box = FindSeat(UserDataManager::Instance().UserData->PlayerSaveBox[eSceneType::Boss], survivorTID);
    // A saved box is loaded before it is handed out, as OnLoad does with the saved boxes of the
    // car.
    if (box) box->Load();
    return box;
}

void PlayManager::RefreshUnis() {
    // The new leader is stored first, as the car's unit is changed from that field.
    PlayerInfo->LeaderUnitInfo = UserDataManager::Instance().GetLeaderUnitInfo();
    UnitManager::Instance().Player->ChangeUnit(PlayerInfo->LeaderUnitInfo);
    for (const auto& box : PlayerInfo->BoxInfos) {
        if (box->BatchUnit) box->BatchUnit->ChangeModels();
    }
}
