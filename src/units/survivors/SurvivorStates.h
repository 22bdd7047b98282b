#pragma once

#include "units/survivors/BoxBatchUnit.h"
#include "units/survivors/SurvivorLeader.h"

namespace UnitState {

/// The leader lets the gun cool down, and looks for a target.
class SurvivorIdleState final : public UnitStateOf<SurvivorLeader> {
public:
    eStateType StateType() const override { return eStateType::IDLE; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float AttDelay = 0;  // seconds
};

/// The leader fires one volley, the first shot at once. It goes on at the next enemy when its target dies.
class SurvivorAttackState final : public UnitStateOf<SurvivorLeader> {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float HitTime = 0;     // seconds to the next shot
    float MaxHitTime = 0;  // seconds between shots
};

/// A seated survivor follows the box's weapon with their head.
class SurvivorBoxIdleState final : public UnitStateOf<BoxBatchUnit> {
public:
    eStateType StateType() const override { return eStateType::IDLE; }
    void Enter(const IStateData* data) override;
    void Update() override;
};

/// Knocked off the car, a survivor steps back, jumps down to the road and runs out of sight. It takes a `Player::Data`.
class SurvivorDeathState final : public UnitStateOf<Survivor> {
public:
    eStateType StateType() const override { return eStateType::DEATH; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    enum class Phase { Startled, StepBack, Jump, RunOff };

    void BeginNextPhase();
    void BeginMove(Phase phase, Vec2 end, float seconds);
    /// False once the move is over.
    bool Move();

    Phase State = Phase::Startled;
    float AniTime = 0;  // seconds until the next phase begins
    Vec2 startPosition, endPosition;
    float jumpHeight = 1;  // the top of the jump, in the world
    float duration = 1;    // seconds
    float elapsedTime = 0;
};

}  // namespace UnitState
