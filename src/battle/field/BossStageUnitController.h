#pragma once

#include "battle/field/BaseUnitController.h"

class BossUnit;

namespace UnitController::Boss {

/// A boss fight. The boss waits just off the screen, and keeps the damage of a lost fight for the next one.
class BossStageUnitController final : public BaseUnitController {
public:
    using BaseUnitController::BaseUnitController;

    Vec2 SpawnPos() const override;
    Routine OnLoad() override;
    Node* OnStartGame(PlayerCar& player) override;
    void OnDieUnit(BaseUnit& unit, const BaseUnitInfo& info) override;
    void OnDieEnemyOwner(PlayerCar& player) override;
    void ResetPosition() override;

    Handle<BossUnit> Boss;

private:
    void PlaceOffScreen();
    void OnCarDestroyed();

    Handle<Node> _bossStartPos;
};

}  // namespace UnitController::Boss
