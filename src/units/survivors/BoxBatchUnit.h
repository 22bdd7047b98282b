#pragma once

#include "units/survivors/Survivor.h"

class PoolObject_01;
class WeaponData;

/// A survivor in a box's seat, who watches where the box's weapon aims. It sits on its model's own node, and steps
/// itself.
class BoxBatchUnit final : public Survivor {
public:
    using Survivor::Init;

    void Init(std::shared_ptr<PlayerUnitInfo> unitInfo, PoolObject_01* sheet, std::shared_ptr<WeaponData> weapon,
              UnitModel& model);
    /// Brings the costume in line with `Info`.
    void ChangeModels();

    std::shared_ptr<WeaponData> BoxWeapon;
    Handle<PoolObject_01> Sheet;  // the hand rail

private:
    void OnFrame() override { StateCtr.Update(); }
};
