#pragma once

#include <memory>
#include <vector>

#include "player/record/UnitLvupData.h"
#include "ui/OpenData.h"

class CarBoxInfo;
class PlayerUnitInfo;

// The records with which the survivors' screens are opened.

namespace SurvivorInfo {
struct Data : IUIMonoData {
    std::shared_ptr<PlayerUnitInfo> Target;
};
}  // namespace SurvivorInfo

namespace SurvivorDetail {
struct Data : IUIMonoData {
    std::shared_ptr<PlayerUnitInfo> Target;
};
}  // namespace SurvivorDetail

namespace SelectSurvivor {
struct Data : IUIMonoData {
    std::shared_ptr<CarBoxInfo> Box;  // armed, and with a free seat
};
}  // namespace SelectSurvivor

namespace Lvups {
struct Data : IUIMonoData {
    std::vector<UnitLvupData> Results;
};
}  // namespace Lvups
