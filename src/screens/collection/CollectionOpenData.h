#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "ui/OpenData.h"

class ClipData;
class UserWeaponData;
struct CostumTableData;
struct GunTableData;

// The records with which the popups of single items are opened.

namespace WeaponAbility {
struct Data : IUIMonoData {
    std::shared_ptr<UserWeaponData> WeaponData;
};
}  // namespace WeaponAbility

namespace Gun {
struct Data : IUIMonoData {
    const GunTableData* Target = nullptr;
};
}  // namespace Gun

namespace Clip {
struct Data : IUIMonoData {
    int SelectTargetGroupID = 0;  // the survivor who may wear it; with 0 it is only looked at
    std::shared_ptr<ClipData> Target;
};
}  // namespace Clip

namespace Costume {
struct Data : IUIMonoData {
    int TargetGroupID = 0;  // the survivor who may wear it
    const CostumTableData* Table = nullptr;
};
}  // namespace Costume

namespace ItemInfo {
struct UIData : IUIMonoData {
    std::string TextKey;
    Vec2 UiPos;  // the tapped cell's position
};
}  // namespace ItemInfo

namespace EngraftClipResult {
struct Data : IUIMonoData {
    std::vector<std::shared_ptr<ClipData>> ClipDatas;  // what a merge made, each with its number of copies
};
}  // namespace EngraftClipResult
