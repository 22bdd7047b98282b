/*
 * Keeps a unit's states in an array indexed by type and switches between them. A change exits the
 * old state, records the new one and then enters it; updates reach only the current state.
 */
#include "units/base/UnitStateController.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"

void UnitStateController::Register(BaseUnit& owner, UnitStateList states) {
    IsDisable = true;
    _owner = &owner;
    _curState = nullptr;
    _curStateType = eStateType::None;
    _states = {};
    for (auto& state : states) AddState(std::move(state));
}

void UnitStateController::AddState(std::unique_ptr<BaseUnitState> state) {
    auto& slot = _states[static_cast<size_t>(state->StateType())];
    if (slot) {
        Log::Error("A unit has two states of the type {}", EnumName(state->StateType()));
        return;
    }
    slot = std::move(state);
    slot->Init(*this);
}

bool UnitStateController::ChangeState(eStateType type, const IStateData* data) {
    BaseUnitState* next = GetState(type);
    if (!next) return false;

    ExitCurrent();
    _curState = next;
    _curStateType = type;
    IsDisable = false;
    // Enter comes last, so a state may already change to another from within it without having
    // that choice overwritten here.
    next->Enter(data);
    return true;
}

void UnitStateController::Update() {
    if (!IsDisable && _curState) _curState->Update();
}

void UnitStateController::StopState(bool isStop) {
    // Enabling again does not bring the old state back, so updates stay idle until the next
    // ChangeState.
    if (isStop) ExitCurrent();
    IsDisable = isStop;
}

void UnitStateController::ExitCurrent() {
    // The old state still counts as current while its Exit runs.
    if (_curState) _curState->Exit();
    _curState = nullptr;
    _curStateType = eStateType::None;
}
