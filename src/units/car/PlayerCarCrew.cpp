#include "units/car/CarObject.h"
#include "units/car/PlayerCar.h"

Vec2 PlayerCar::LeaderPos() const {
    return Info->CarObj->UnitParent->Position();
}

void PlayerCar::RefreshLeader() const {}

void PlayerCar::StartLeader() {
    Info->StartInGame(Info->LeaderUnitInfo);
}

void PlayerCar::UpdateLeader() const {}

void PlayerCar::KnockOffLeader() const {}

void PlayerCar::KnockOff(const CarBoxInfo&, bool) const {}

void PlayerCar::Release() {
    _isReleased = true;
    BaseUnitOf::Release();
}
