/*
 * Updates, retires and destroys the units of a battle. The walks use a copy of handles from
 * NewestFirst, because an update or a hit can change ActiveEnemyUnits midway, and they skip the
 * handles that have gone empty.
 */
#include "battle/field/BaseUnitController.h"

#include "units/enemies/EnemyUnit.h"

namespace UnitController {

void BaseUnitController::Update() {
    for (const auto& unit : NewestFirst()) {
        if (unit) unit->UpdateUnit();
    }
}

void BaseUnitController::OnDeleteScene() {
    const auto units = NewestFirst();
    // Emptied before the nodes go, so that the list never holds a destroyed unit.
    ActiveEnemyUnits.clear();
    for (const auto& unit : units) {
        if (unit) unit->GetNode().Destroy();
    }
}

std::vector<TargetHandle<BaseUnit>> BaseUnitController::NewestFirst() const {
    return {ActiveEnemyUnits.rbegin(), ActiveEnemyUnits.rend()};
}

void BaseUnitController::Retire(BaseUnit& unit) {
    // A unit that is not in the list, or has been retired before, stops here and cannot enter a
    // pool twice.
    if (std::erase(ActiveEnemyUnits, &unit) == 0) return;
    unit.EndTerm();
    if (unit.UnitType() != eUnitType::BOSS) unit.GetNode().SetActive(false);
    if (auto* zombie = dynamic_cast<EnemyUnit*>(&unit)) PoolEnemyUnits[unit.TID()].push_back(zombie);
}

void BaseUnitController::Smite(bool isOwnerUnit) {
    constexpr float Overkill = 1e11f;
    for (const auto& unit : NewestFirst()) {
        if (!unit || unit->IsOwnerUnit() != isOwnerUnit) continue;
        unit->OnTakeDamage(nullptr, Vec2(), Overkill, false, false, nullptr);
    }
}

}  // namespace UnitController
