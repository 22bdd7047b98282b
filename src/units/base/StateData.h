#pragma once

#include "engine/base/Object.h"
#include "units/base/StateType.h"

class EnemyUnit;

/// What a change of state hands to the new state. It lives only as long as that call.
struct IStateData {
    virtual ~IStateData() = default;
};

/// The payload as a `T`; null when there is none, or one of another kind.
template <class T>
const T* PayloadOf(const IStateData* data) {
    return dynamic_cast<const T*>(data);
}

struct JumpData final : IStateData {
    explicit JumpData(float targetY) : TargetY(targetY) {}

    float TargetY;  // the height of the unit to climb onto
};

struct MoveBackData final : IStateData {
    explicit MoveBackData(float endX) : EndX(endX) {}

    float EndX;  // the x to step back behind
};

namespace KnockBack {
struct Data final : IStateData {
    explicit Data(float value) : Value(value) {}

    float Value;  // world units to the right
};
}  // namespace KnockBack

namespace Overload {
struct Data final : IStateData {
    explicit Data(EnemyUnit& target) : Target(target) {}

    EnemyUnit& Target;  // the walker to grab
};
}  // namespace Overload

struct DeathData final : IStateData {
    explicit DeathData(bool isFace) : IsFace(isFace) {}

    bool IsFace;  // the head may drop
};

struct BossIdleData final : IStateData {
    BossIdleData(float delay, eStateType changeType) : Delay(delay), ChangeType(changeType) {}

    float Delay;            // seconds
    eStateType ChangeType;  // what follows the wait
};
