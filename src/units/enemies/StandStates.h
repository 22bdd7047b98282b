#pragma once

#include "units/enemies/EnemyUnit.h"
#include "units/enemies/Volley.h"

// The states in which a walker stays where it is.

/// The base of the standing states: it plays the state's animation, and walks the legs when the crowd or the car
/// shoves the unit along.
class EnemyMoveLegState : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::IDLE; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    /// 1 forwards, -1 backwards, 0 at rest.
    void SetLegs(int direction);

    float _aniTime = 0;  // seconds until the position is sampled again
    float _previousX = 0;
    int _legDirection = 0;
};

/// Waits its turn: attacks when it can, and otherwise looks for a way on or up ten times a second.
class EnemyIdleState final : public EnemyMoveLegState {
public:
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    float _delay = 0;  // seconds until the next look
};

/// Waits out the cooldown within reach of the target.
class AttackDelayState final : public EnemyMoveLegState {
public:
    eStateType StateType() const override { return eStateType::ATTACK_DELAY; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;
};

/// One blow, which lands half way through the attack clip.
class EnemyAttackState final : public EnemyMoveLegState {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    void Strike();

    float _attTime = 0;  // seconds until the blow
    bool _hasStruck = false;
};

/// A volley of lobs from the ground.
class LongAttackState final : public EnemyMoveLegState {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    Volley _volley;
};

/// The bomber's only attack.
class BombState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Update() override;
};
