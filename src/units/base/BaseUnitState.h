#pragma once

#include "units/base/StateData.h"
#include "units/base/StateType.h"

class BaseUnit;
class UnitStateController;

/// One state of one unit. The object serves every visit, so `Enter` sets up all that the state needs.
///
/// It is an `Object` so that it can own the loads and jobs that it starts.
class BaseUnitState : public Object {
public:
    virtual eStateType StateType() const = 0;
    /// `data` may be null.
    virtual void Enter(const IStateData*) {}
    virtual void Init(UnitStateController& ctr);
    virtual void Exit() {}
    virtual void ColliderUpdate(bool /*isExit*/) {}
    virtual void Update() {}

    /// The unit is below the height limit of its line, and nothing stands on it.
    virtual bool IsJump(const BaseUnit& unit) const;
    /// The unit also stands still, so it can be climbed on and may start a climb.
    virtual bool IsJumpByState(const BaseUnit& unit) const;

protected:
    BaseUnit& Owner() const { return *_owner; }
    bool IsCurrent() const;

    UnitStateController* Ctr = nullptr;  // owns this state

private:
    BaseUnit* _owner = nullptr;
};

/// A state that only units of one class have.
template <class Unit>
class UnitStateOf : public BaseUnitState {
protected:
    Unit& Owner() const { return static_cast<Unit&>(BaseUnitState::Owner()); }
};
