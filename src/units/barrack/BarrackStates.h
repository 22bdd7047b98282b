#pragma once

#include "units/barrack/BarrackUnit.h"

namespace UnitState::Barrack {

struct DelayData final : IStateData {
    DelayData(float delay, eStateType changeType) : Delay(delay), ChangeType(changeType) {}

    float Delay;            // seconds
    eStateType ChangeType;  // what follows the wait
};

/// The pause between two volleys.
class StayState final : public BaseUnitState {
public:
    eStateType StateType() const override { return eStateType::STAY; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float Delay = 0;  // seconds left
    eStateType ChangeType = eStateType::IDLE;
};

}  // namespace UnitState::Barrack

namespace UnitState::EnemyOwner {

/// Waits until the car is in reach, then picks the skill for the next volley.
class BarrackIdleState final : public UnitStateOf<BarrackUnit> {
public:
    eStateType StateType() const override { return eStateType::IDLE; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float _AttackDistance = 0;
};

/// A volley of the first skill: evenly spaced shots, then the cooldown.
class BarrackAttackState : public UnitStateOf<BarrackUnit> {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    bool IsFirstSkill() const { return StateType() == eStateType::ATTACK; }

    int _attCount = 0;     // shots left
    float HitTime = 0;     // seconds until the next
    float MaxHitTime = 0;  // seconds between two
};

/// A volley of the second skill.
class BarrackSkillState final : public BarrackAttackState {
public:
    eStateType StateType() const override { return eStateType::SKILL; }
};

/// The barrack takes its horde with it at once, then shudders and blows up.
class EnemyOwnerDieState final : public BaseUnitState {
public:
    eStateType StateType() const override { return eStateType::DEATH; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    void Explode() const;

    float Delay = 0;  // seconds left
};

}  // namespace UnitState::EnemyOwner
