#pragma once

#include "player/stats/PlayerUnitInfo.h"
#include "units/base/BaseUnit.h"

class UnitModel;

namespace Player {
/// How a survivor is knocked off the car.
struct Data final : IStateData {
    Data(bool isSound, int startState) : IsSound(isSound), StartState(startState) {}

    bool IsSound;    // they cry out
    int StartState;  // 0 steps back first, 1 jumps at once
};
}  // namespace Player

/// Someone who rides on the car. They take no damage: they look sick when what carries them is nearly broken, and
/// DEATH knocks them off. Once released, a survivor has no model and ignores whatever concerns it.
class Survivor : public BaseUnitOf<PlayerUnitInfo> {
public:
    using BaseUnitOf::PlayAnim;

    void PlayAnim(eStateType type, float duration = NaturalSpeed) override;
    /// A survivor is set up from a `UnitModel` instead.
    void Init(Node&) override {}
    void ChangeState(eStateType type, const IStateData* data = nullptr) override;
    void Release() override;
    void OnEndDie() override;

    UnitModel* Model() const { return _unitModel; }
    void SetIsSick(bool isSick);
    /// Turns the head, as far as it goes, the way that a barrel is turned.
    void LookAlong(const Node& barrel, bool isMirrored);

protected:
    void SetModel(UnitModel& model);
    /// Gives the model the survivor's size, head and body.
    void Dress();

    Handle<UnitModel> _unitModel;
    float _minHeadValue = -32;  // degrees
    float _maxHeadValue = 32;
};
