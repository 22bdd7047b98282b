#pragma once

#include <memory>

#include "player/record/RecordsFwd.h"

/// Builds what shows a box on the car, from the pools. `CarBoxInfo::Release` gives it all back.
namespace BoxObjects {

void CreateBox(CarBoxInfo& box);
/// Puts the model of the weapon's level on the box, in place of the one that is there.
void MountWeapon(CarBoxInfo& box);
/// Seats the survivor beside the box's weapon, and passes their bonuses on to it.
void SeatSurvivor(CarBoxInfo& box, const std::shared_ptr<PlayerUnitInfo>& survivor);

}  // namespace BoxObjects
