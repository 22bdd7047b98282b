#pragma once

#include <optional>

#include "units/enemies/EnemyUnit.h"

class BeamSkill;
class PlayerCar;

/// Winds up, then holds a beam on one box of the car until that box breaks, or on the car's top until the car dies.
/// The beam deals the damage itself, and the cooldown starts only when it is over.
class BeamAtkState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::ATTACK; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override { EndBeam(); }

private:
    enum class Phase { WindUp, Beaming, Ending, WindDown };

    void StartBeam();
    void HoldBeam();
    void EndBeam();
    bool IsAimAlive() const;
    void Play(std::string_view trigger, std::string_view clipSuffix);

    Phase _phase = Phase::WindUp;
    std::optional<int> _targetBoxNum;  // none for the car's top
    TargetHandle<BeamSkill> _skillObj;
    Handle<PlayerCar> _player;
};
