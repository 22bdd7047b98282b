#pragma once

#include "units/enemies/EnemyUnit.h"
#include "units/enemies/Volley.h"

// The states that the flyers share. Their bodies are kinematic: nothing but these states moves them.

/// Within this distance of the target, along x, a flyer backs off.
float KeepAwayDistance(const EnemyUnit& flyer);

/// Climbs to its cruising height and flies into range.
class FlightMoveState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::MOVE; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float _moveY = 0;    // the cruising height
    float _upMoveX = 0;  // it stays low until it is past this, and clear of the barrack's door
};

/// Hovers in range until it can attack.
class FlightIdleState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::IDLE; }
    void Enter(const IStateData* data) override;
    void Update() override;
};

/// Hovers through the cooldown.
class FlightAttackDelayState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::ATTACK_DELAY; }
    void Enter(const IStateData* data) override;
    void Update() override;
};

/// Backs away from a car that has come too near.
class FlightMoveBackState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::MOVE_BACK; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float _targetX = 0;
};

/// A volley of lobs from the air.
class FlightLongAttackState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Enter(const IStateData* data) override;
    void Update() override { _volley.Update(Owner()); }

private:
    Volley _volley;
};
