#pragma once

#include "battle/field/BaseUnitController.h"

class BarrackUnit;
class BatchBarrackObject;
struct RouletteTableData;

namespace UnitController::Stage {

/// A stage: a chain of barracks, each built when the one before it falls. The fall of the last one wins.
class StageUnitController final : public BaseUnitController {
public:
    using BaseUnitController::BaseUnitController;

    Vec2 SpawnPos() const override;
    Routine OnLoad() override;
    Node* OnStartGame(PlayerCar& player) override;
    void OnDieUnit(BaseUnit& unit, const BaseUnitInfo& info) override;
    void OnDieEnemyOwner(PlayerCar& player) override;

    /// Builds the barrack of `CurBatchBarrack`.
    void CreateBarrack();
    /// Puts the roulette on the road, before the barrack at that index of `BatchBarracks`.
    void CreateRouletObject(int barrackNumber, const RouletteTableData* table);

    Handle<BatchBarrackObject> CurBatchBarrack;
    std::vector<Handle<BatchBarrackObject>> BatchBarracks;  // by number

private:
    BarrackUnit* CurBarrack() const;
    void WakeBarrack() const;

    Handle<PlayerCar> _player;  // from the start of the battle
    bool _isLoadingBarrack = false;
};

}  // namespace UnitController::Stage
