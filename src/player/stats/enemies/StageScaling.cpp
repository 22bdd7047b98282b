#include "player/stats/enemies/StageScaling.h"

#include "player/UserDataManager.h"
#include "player/stats/StageInfoData.h"
#include "player/stats/StatMath.h"

double StageGrowth(int base, std::string_view rateID) {
    // Back to whole ten-thousandths: as a float, 10 % of 300 is just short of 30 and would be floored to 29.
    const double rate = std::round(static_cast<double>(TableManager::Instance().GetValue(rateID, true)) * Myriad);
    const int stagesCleared = UserDataManager::Instance().StageInfo()->StageClearCount() - 1;
    return rate * stagesCleared * base / Myriad;
}

float StageScaledHp(int base, std::string_view rateID) {
    return static_cast<float>(base + std::floor(StageGrowth(base, rateID)));
}
