#pragma once

#include "units/survivors/Survivor.h"

/// The survivor on top of the car, who fires volleys at the nearest enemy. The car steps it.
class SurvivorLeader final : public Survivor {
public:
    using Survivor::Init;

    /// `Info` is set beforehand.
    void Init(UnitModel& model);
    /// Brings the costume and the gun in line with `Info`.
    void ChangeModels();
    void OnStartGame();

    std::string GetAniName(eStateType type) const override;
    void UpdateUnit() override;

    /// Starts the gun's clip, whose event fires the shot.
    void Shot();
    /// The recoil, which the gun asks for as it fires.
    void PlayShotAnim();
    /// Seconds between two shots of a volley.
    float ShotInterval() const;
    /// Takes the best enemy within the gun's range as the target, and says whether there is one.
    bool FindTarget();
};
