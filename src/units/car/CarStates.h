#pragma once

#include "units/car/PlayerCar.h"

namespace UnitState {

/// The car drops in on its parachute, and goes on to the lobby when it feels the ground.
class CarAppearState final : public UnitStateOf<PlayerCar> {
public:
    eStateType StateType() const override { return eStateType::APPEAR; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;
};

/// The car waits behind the lobby's screens.
class CarLobbyState final : public UnitStateOf<PlayerCar> {
public:
    eStateType StateType() const override { return eStateType::LOBBY; }
    void Enter(const IStateData* data) override;
};

/// What driving and standing share: the distance that the car keeps from its way point.
class CarRoadState : public UnitStateOf<PlayerCar> {
public:
    void Enter(const IStateData* data) override;

protected:
    /// Along x, from the car to its way point.
    float Offset() const;
    bool HasArrived() const { return std::abs(Offset()) <= _stopDistance; }

private:
    float _stopDistance = 0;
};

class CarIdleState final : public CarRoadState {
public:
    eStateType StateType() const override { return eStateType::IDLE; }
    void Update() override;
};

class CarMoveState final : public CarRoadState {
public:
    eStateType StateType() const override { return eStateType::MOVE; }
    void Update() override;
};

/// The car falls apart, and a moment later the battle is lost.
class CarDeathState final : public UnitStateOf<PlayerCar> {
public:
    static constexpr float Duration = 1;  // seconds

    eStateType StateType() const override { return eStateType::DEATH; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float Runtime = 0;  // seconds left
};

}  // namespace UnitState
