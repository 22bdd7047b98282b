/*
 * Ties a state to its machine and unit, and judges from the field whether that unit has room to
 * climb.
 */
#include "units/base/BaseUnitState.h"

#include <algorithm>

#include "battle/field/UnitManager.h"
#include "units/base/BaseUnit.h"

void BaseUnitState::Init(UnitStateController& ctr) {
    Ctr = &ctr;
    _owner = &ctr.Owner();
}

bool BaseUnitState::IsJump(const BaseUnit& unit) const {
    const UnitManager& field = UnitManager::Instance();
    const Vec2 pos = unit.Pos();
    const float height = unit.GetSizeY();
    // The unit's top must be strictly below the limit: with a limit of 5, a unit of height 2 at y
    // 4 reaches 4 + 1 = 5 and is refused.
    if (field.MaxY(unit.Line()) <= pos.y + height / 2) return false;

    const auto above = field.FindRadiusRangeEnemys(pos, {0, 1}, height, unit.Layer(), unit.GetSizeX());
    // The unit itself does not count, and an empty result passes.
    return std::ranges::all_of(above, [&](const BaseUnit* other) { return other == &unit; });
}

bool BaseUnitState::IsJumpByState(const BaseUnit& unit) const {
    const eStateType state = unit.CurStateType();
    const bool stands = state == eStateType::IDLE || state == eStateType::ATTACK || state == eStateType::ATTACK_DELAY;
    return stands && IsJump(unit);
}

bool BaseUnitState::IsCurrent() const {
    return Ctr->CurState() == this;
}
