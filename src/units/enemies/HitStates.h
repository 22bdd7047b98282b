#pragma once

#include "engine/physics/Body.h"
#include "units/enemies/EnemyUnit.h"

// The states into which damage puts a unit, whatever its kind.

/// Pushes a unit back along its line, then leaves it idle. Gravity keeps acting meanwhile.
class KnockbackState final : public BaseUnitState {
public:
    static constexpr float MaxTime = 0.15f;  // seconds

    eStateType StateType() const override { return eStateType::KNOCK_BACK; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    float _runTime = 0;
    Vec2 _startPos{};
    float _endX = 0;
};

/// Holds a unit still under a mark, then leaves it idle.
class SturnState final : public BaseUnitState {
public:
    static constexpr float Duration = 1;  // seconds

    eStateType StateType() const override { return eStateType::STURN; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float _runtime = 0;
};

/// Takes an enemy out of the heap at once, fades it, lets out what it carried inside, and hands it over.
class DeathState final : public UnitStateOf<EnemyUnit> {
public:
    static constexpr float FadeTime = 0.5f;  // seconds

    eStateType StateType() const override { return eStateType::DEATH; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    void RollHeadDrop();
    void SpawnOffspring() const;

    BodyType _rigidbody = BodyType::Dynamic;  // what the body was in life
    HitColor _fade;
    Handle<Node> _lostHead;  // hidden while its copy bounces away
};
