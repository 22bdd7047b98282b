#pragma once

#include "units/bosses/BossUnit.h"

class EffectSkill;

/// Waits out a cooldown, and for the car to stop.
class BossIdleState final : public UnitStateOf<BossUnit> {
public:
    eStateType StateType() const override { return eStateType::IDLE; }
    void Enter(const IStateData* data) override;
    void Update() override;

private:
    float _delay = 0;  // seconds
    eStateType _changeType = eStateType::MOVE;
};

/// One great blow in three clips: the wind-up, the strike and the recovery.
class BossAttackState final : public UnitStateOf<BossUnit> {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Enter(const IStateData*) override { Play(eStateType::READY); }
    void Update() override;

private:
    void Play(eStateType phase);

    eStateType _phase = eStateType::READY;  // the clip that is playing
    float _aniTime = 0;                     // seconds left of it
};

/// Three blows in one clip.
class BossAttackState_01 final : public UnitStateOf<BossUnit> {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Enter(const IStateData* data) override;
    void Update() override;
};

/// Walks back to where it started, and decides what comes next.
class BossMoveBackState final : public UnitStateOf<BossUnit> {
public:
    eStateType StateType() const override { return eStateType::MOVE_BACK; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;
};

/// The area skill: for some seconds, every end point of its effect hurts the car at a steady rate.
class BossSkillState_01 final : public UnitStateOf<BossUnit> {
public:
    eStateType StateType() const override { return eStateType::SKILL_START; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    void RequestEffect();
    void Loop();
    void HitTarget();

    eStateType _phase = eStateType::SKILL_START;  // then SKILL_LOOP and SKILL_END
    float _skillTime = 0;                         // seconds left of the loop
    float _hitTime = 0;                           // seconds until the next tick
    TargetHandle<EffectSkill> _skillEFF;
};

/// Ends the stage at once, and hands the boss over when it has fallen.
class BossDieState final : public UnitStateOf<BossUnit> {
public:
    eStateType StateType() const override { return eStateType::DEATH; }
    void Enter(const IStateData* data) override;
    void Update() override;
};
