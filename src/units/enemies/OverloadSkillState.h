#pragma once

#include "units/enemies/EnemyUnit.h"

class OverloadTentacle;

/// The tentacle eater's attack: it grabs a walker, chews it, and spits out a new one of the same row with another
/// skill. Interrupted, it lets a living prey go.
class OverloadSkillState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Init(UnitStateController& ctr) override;
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

    /// The moment of the spit, in its clip.
    void OnSpawn();

private:
    enum class Phase { Reach, Miss, Pull, Eat, Spit };

    void Reach();
    void Pull();
    void Eat();
    void Spit();

    Handle<OverloadTentacle> _tentacle;
    Phase _phase = Phase::Reach;
    float _skillTime = 0;  // seconds of eating left
    TargetHandle<EnemyUnit> _target;
    // Noted at the grab: by the time of the spit, the prey's object may be living another life.
    int _preyTID = 0;
    int _preyLine = 0;
};
