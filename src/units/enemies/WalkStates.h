#pragma once

#include <vector>

#include "units/enemies/EnemyUnit.h"

// The states in which a unit on the ground gets from one place to another.

/// Walks at the target. It climbs onto whoever stands in its way and has room above, and otherwise queues; shooters
/// shove the file of shooters before them. Bosses walk with it too.
class MoveState final : public BaseUnitState {
public:
    eStateType StateType() const override { return eStateType::MOVE; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    void ClimbOrQueue();
    void PushOrQueue(Vec2 from);
    /// Only shooters stand between `from` and the front of the file, and that is still short of the target.
    bool CanPush(const Node& from) const;
};

/// Rises straight over the unit in front, then drops until it lands on something.
class JumpState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::JUMP; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    bool HasLanded(Vec2 pos) const;

    bool _isUp = false;
    float _startY = 0;
    float _endY = 0;
};

/// Backs out from under a climber, shoving the crowd behind it, so that the climber drops to the front.
class MoveBackState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::MOVE_BACK; }
    void Enter(const IStateData* data) override;
    void Update() override;
    void Exit() override;

private:
    float _targetX = 0;
};

/// Hangs limp while a tentacle carries it.
class TakeUnitState final : public UnitStateOf<EnemyUnit> {
public:
    eStateType StateType() const override { return eStateType::TAKE_UNIT; }
    void Enter(const IStateData* data) override;
    void Exit() override;
};

/// The other enemies of the unit's line that are just ahead of its feet or above them.
std::vector<BaseUnit*> FindUnitsAhead(const BaseUnit& unit);
/// Starts `climber` on its way onto `support`.
void ClimbOnto(BaseUnit& climber, const BaseUnit& support);
