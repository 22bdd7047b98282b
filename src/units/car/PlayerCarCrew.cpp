/*
 * Seats the leader on the car, passes starts, updates and death on to it, and throws the survivors
 * out of their boxes. The leader exists from SetUnit until Release. Refreshing, updating, changing
 * and knocking off do nothing without one, but StartLeader needs it, so SetUnit must come before
 * OnStartGame.
 */
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "units/car/CarObject.h"
#include "units/car/PlayerCar.h"
#include "units/survivors/BoxBatchUnit.h"
#include "units/survivors/SurvivorLeader.h"
#include "units/survivors/UnitModel.h"

void PlayerCar::SetUnit(UnitModel& model) {
    Utility::SetParent(model.GetNode(), Info->CarObj->UnitParent);
    _Unit = model.GetNode().Add<SurvivorLeader>();
    _Unit->Info = UserDataManager::Instance().GetLeaderUnitInfo();
    _Unit->Init(model);
}

void PlayerCar::ChangeUnit(std::shared_ptr<PlayerUnitInfo> unitInfo) {
    if (!_Unit) return;
    _Unit->Info = std::move(unitInfo);
    _Unit->ChangeModels();
}

Vec2 PlayerCar::LeaderPos() const {
    return _Unit ? _Unit->Pos() : Info->CarObj->UnitParent->Position();
}

void PlayerCar::RefreshLeader() const {
    if (_Unit) _Unit->Refresh(eStateType::IDLE);
}

void PlayerCar::StartLeader() {
    Info->Unit = _Unit;
    Info->StartInGame(_Unit->Info);
    _Unit->OnStartGame();
}

void PlayerCar::UpdateLeader() const {
    if (_Unit) _Unit->UpdateUnit();
}

void PlayerCar::KnockOffLeader() const {
    if (_Unit) _Unit->ChangeState(eStateType::DEATH);
}

void PlayerCar::KnockOff(const CarBoxInfo& box, bool isBoxBroken) const {
    BoxBatchUnit* survivor = box.BatchUnit;
    // An empty box has nobody to throw, and a survivor who has already left IDLE is not thrown a
    // second time.
    if (!survivor || survivor->CurStateType() != eStateType::IDLE) return;
    // Moved from the box to the car's slot at the same place in the world, because Break goes on
    // to release the box.
    survivor->GetNode().SetParent(Info->CarObj->BoxParentTfs.at(box.BoxNum), Keep::World);

    const Player::Data knockOff(isBoxBroken, isBoxBroken ? 1 : 0);
    survivor->ChangeState(eStateType::DEATH, &knockOff);
}

void PlayerCar::Release() {
    _isReleased = true;
    BaseUnitOf::Release();
    if (_Unit) _Unit->Release();
    _Unit = nullptr;
    Info->Unit = nullptr;
}
