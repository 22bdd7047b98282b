#pragma once

#include <memory>

#include "engine/time/Routine.h"
#include "player/record/RecordsFwd.h"

/// Builds what shows a box on the car, from the pools. `CarBoxInfo::Release` gives it all back.
namespace BoxObjects {

/// Waits for the models of the boxes' weapons. A scene loads only the weapons that it sells, and a stored box may hold
/// one that was on sale when it was bought.
Routine LoadWeaponModels(const Object& owner, RecordList<CarBoxInfo> boxes);

void CreateBox(CarBoxInfo& box);
/// Puts the model of the weapon's level on the box, in place of the one that is there.
void MountWeapon(CarBoxInfo& box);
/// Seats the survivor beside the box's weapon, and passes their bonuses on to it.
void SeatSurvivor(CarBoxInfo& box, const std::shared_ptr<PlayerUnitInfo>& survivor);

}  // namespace BoxObjects
