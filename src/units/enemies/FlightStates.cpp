/*
 * Moves flyers through approach, hover, cooldown and retreat by setting their position directly.
 * The approach climbs to a height fixed on entry and attacks once in range; hover and cooldown
 * turn into the retreat when the target is too near, and the retreat ends in IDLE. The cooldown is
 * counted down in EnemyUnit::UpdateUnit, and these states only read it.
 */
#include "units/enemies/FlightStates.h"

#include <limits>

#include "engine/time/Time.h"
#include "framework/options/LocalGameData.h"
#include "units/enemies/Approach.h"
#include "units/enemies/EnemyKind.h"

namespace {

constexpr float KeepAwayMargin = 1;  // inside the skill's range
constexpr float TakeOffRun = 2;
constexpr float CruiseTolerance = 0.5f;
constexpr float ClimbSpeed = 10;  // world units a second, straight up
constexpr float LeftEdgeX = -10;
constexpr float BackOffDistance = 2;
constexpr float ArrivalDistance = 0.1f;

bool IsTooNear(const EnemyUnit& flyer) {
    return DistanceToTarget(flyer) <= KeepAwayDistance(flyer);
}

}  // namespace

float KeepAwayDistance(const EnemyUnit& flyer) {
    // With Attack_Range 5 and Size 1, a flyer retreats at 4 or less while AttRange is 5.5, so it
    // hovers between the two.
    return static_cast<float>(flyer.Info->Skill->Attack_Range) - KeepAwayMargin;
}

void FlightMoveState::Enter(const IStateData*) {
    const Vec3 start = Owner().Info->StartPos;
    const float height = LocalGameData::Value().FlightZombieHeght_01;
    const bool takesOff = Owner().TypeValue() != EnemyKind::TentacleEater && start.y < height;
    _moveY = takesOff ? start.y + height : start.y;
    // No x exceeds the maximum, so a flyer that does not take off heads for _moveY from the start.
    // One that starts at (12, 1) with a height of 3 aims for y = 4 once x is down to 10.
    _upMoveX = takesOff ? start.x - TakeOffRun : std::numeric_limits<float>::max();
    Owner().PlayAnim(eStateType::MOVE);
}

void FlightMoveState::Update() {
    EnemyUnit& owner = Owner();
    const EnemyInfo& info = *owner.Info;
    const Vec2 pos = owner.Pos();
    const bool isCruising = pos.y >= _moveY - CruiseTolerance;
    if (isCruising && info.AttDelay <= 0 && DistanceToTarget(owner) <= owner.AttRange()) {
        if (!TryAttack(owner)) owner.ChangeState(eStateType::IDLE);
        return;
    }
    if (pos.x <= LeftEdgeX) return LeaveField(owner);

    const Vec2 target = info.TargetPos();
    const Vec2 way = Vec2(target.x, !isCruising && pos.x > _upMoveX ? target.y : _moveY) - pos;
    const Vec2 step = Normalized(way) * Vec2(info.MoveSpeed(), ClimbSpeed) * Time::Delta();
    // Each axis is cut to the way that is left, or a fast climb would overshoot a small difference
    // in height.
    owner.GetNode().SetPosition(pos + glm::clamp(step, -glm::abs(way), glm::abs(way)));
}

void FlightIdleState::Enter(const IStateData*) {
    Owner().PlayAnim(eStateType::IDLE);
}

void FlightIdleState::Update() {
    EnemyUnit& owner = Owner();
    if (IsTooNear(owner)) {
        owner.ChangeState(eStateType::MOVE_BACK);
    } else if (DistanceToTarget(owner) > owner.AttRange()) {
        owner.ChangeState(eStateType::MOVE);
    } else if (owner.IsTarget() && owner.Info->AttDelay <= 0) {
        // A refused attack changes nothing, so a flyer without prey stays here and tries again
        // next frame.
        TryAttack(owner);
    }
}

void FlightAttackDelayState::Enter(const IStateData*) {
    Owner().PlayAnim(eStateType::ATTACK_DELAY);
}

void FlightAttackDelayState::Update() {
    if (IsTooNear(Owner())) {
        Owner().ChangeState(eStateType::MOVE_BACK);
    } else if (Owner().Info->AttDelay <= 0) {
        Owner().ChangeState(eStateType::IDLE);
    }
}

void FlightMoveBackState::Enter(const IStateData*) {
    // Fixed on entry, so a car that keeps coming does not lengthen this retreat.
    _targetX = Owner().Pos().x + BackOffDistance;
    Owner().PlayAnim(eStateType::MOVE_BACK);
}

void FlightMoveBackState::Update() {
    const float x = StepTowards(Owner(), _targetX);
    SetX(Owner(), x);
    if (std::abs(x - _targetX) <= ArrivalDistance) Owner().ChangeState(eStateType::IDLE);
}

void FlightLongAttackState::Enter(const IStateData*) {
    _volley.Begin(Owner());
    Owner().PlayAnim(eStateType::ATTACK);
}
