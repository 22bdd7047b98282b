/*
 * Puts a seated survivor together from parts that its caller hands over, and dresses the model.
 */
#include "units/survivors/BoxBatchUnit.h"

#include "framework/pool/PoolObject.h"
#include "units/survivors/SurvivorStates.h"

void BoxBatchUnit::Init(std::shared_ptr<PlayerUnitInfo> unitInfo, PoolObject_01* sheet,
                        std::shared_ptr<WeaponData> weapon, UnitModel& model) {
    Info = std::move(unitInfo);
    Sheet = sheet;
    BoxWeapon = std::move(weapon);
    SetModel(model);
    StateCtr.Register(*this, MakeStates<UnitState::SurvivorBoxIdleState, UnitState::SurvivorDeathState>());
    // Comes last, since dressing needs both the model and `Info`.
    ChangeModels();
}

void BoxBatchUnit::ChangeModels() {
    if (_unitModel) Dress();
}
