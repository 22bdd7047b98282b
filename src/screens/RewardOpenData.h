#pragma once

#include <string>

#include "player/record/RewardData.h"
#include "ui/OpenData.h"

struct GachaTableData;
struct PackageTableData;

// The records with which the player's rules open the popups that show a gain or an offer.

namespace Reward {

struct Data : IUIMonoData {
    bool IsRestore = false;
    eResultType ResultType{};
    RewardList Items;  // granted already
};

}  // namespace Reward

namespace GachaBox {
struct UIData : IUIMonoData {
    const GachaTableData* GachaTable = nullptr;
};
}  // namespace GachaBox

namespace Gacha {

struct Data : IUIMonoData {
    RewardList Items;
    const GachaTableData* GachaTable = nullptr;
};

}  // namespace Gacha

namespace Unlock {

struct UIData : IUIMonoData {
    std::string NewContents;  // each name after a comma
};

}  // namespace Unlock

namespace QuickPackage {

struct UIData : IUIMonoData {
    const PackageTableData* Table = nullptr;
};

}  // namespace QuickPackage
