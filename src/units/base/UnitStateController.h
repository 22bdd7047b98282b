#pragma once

#include <array>
#include <memory>
#include <vector>

#include "units/base/BaseUnitState.h"

using UnitStateList = std::vector<std::unique_ptr<BaseUnitState>>;

/// One new state of each class.
template <class... States>
UnitStateList MakeStates() {
    UnitStateList states;
    (states.push_back(std::make_unique<States>()), ...);
    return states;
}

/// A unit's state machine: at most one state of each type, of which one is current. It starts disabled, without a
/// current state. The game changes states through `BaseUnit::ChangeState`, which adds the rules of what may follow
/// what.
class UnitStateController {
public:
    UnitStateController() = default;
    UnitStateController(BaseUnit& owner, UnitStateList states) { Register(owner, std::move(states)); }
    UnitStateController(const UnitStateController&) = delete;
    UnitStateController& operator=(const UnitStateController&) = delete;

    /// Starts afresh with these states. The former ones are dropped without an `Exit`.
    void Register(BaseUnit& owner, UnitStateList states);
    void AddState(std::unique_ptr<BaseUnitState> state);

    BaseUnit& Owner() const { return *_owner; }
    BaseUnitState* CurState() const { return _curState; }
    eStateType CurStateType() const { return _curStateType; }
    bool IsCanState(eStateType type) const { return GetState(type) != nullptr; }
    BaseUnitState* GetState(eStateType type) const { return _states[static_cast<size_t>(type)].get(); }

    /// False, with nothing changed, when there is no such state.
    bool ChangeState(eStateType type, const IStateData* data = nullptr);
    void Update();
    /// Leaves the current state and disables the machine until the next change.
    void Clear() { StopState(true); }
    /// Stopping is `Clear`; the opposite only enables the machine again.
    void StopState(bool isStop);

    bool IsDisable = true;  // no state is updated

private:
    void ExitCurrent();

    BaseUnit* _owner = nullptr;  // owns this machine
    std::array<std::unique_ptr<BaseUnitState>, StateTypeCount> _states;
    BaseUnitState* _curState = nullptr;
    eStateType _curStateType = eStateType::None;
};
