/*
 * Holds the arithmetic along x and the entry and exit steps that enemy states share. The step
 * functions only compute a position, and SetX is what moves the node. TryAttack leads into ATTACK
 * and, for a skill that needs a prey, hands over the unit it found.
 */
#include "units/enemies/Approach.h"

#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "units/enemies/EnemyUnit.h"

namespace {

bool NeedsPrey(const BaseUnit& unit) {
    const auto* info = dynamic_cast<const EnemyInfo*>(unit.GetInfo());
    return info && info->AttDelay <= 0 && info->Skill->Type == eSkillType::SPAWN_BOMB_MAN;
}

}  // namespace

float DistanceToTarget(const BaseUnit& unit) {
    return std::abs(unit.Pos().x - unit.GetInfo()->TargetPos().x);
}

bool HasTargetInRange(const BaseUnit& unit) {
    return unit.IsTarget() && DistanceToTarget(unit) <= unit.AttRange();
}

float StepTowardsTarget(const BaseUnit& unit) {
    const BaseUnitInfo& info = *unit.GetInfo();
    const Vec2 pos = unit.Pos();
    // With the target 3 to the left and 4 below, a speed of 2 and a frame of 0.1 s, x changes by
    // -0.6 * 0.2 = -0.12, not by -0.2.
    return pos.x + Normalized(info.TargetPos() - pos).x * Time::Delta() * info.MoveSpeed();
}

float StepTowards(const BaseUnit& unit, float x) {
    const float step = Time::Delta() * unit.GetInfo()->MoveSpeed();
    return std::clamp(x, unit.Pos().x - step, unit.Pos().x + step);
}

void SetX(BaseUnit& unit, float x) {
    unit.GetNode().SetPosition({x, unit.Pos().y});
}

bool TryAttack(BaseUnit& unit) {
    if (!NeedsPrey(unit)) {
        unit.ChangeState(eStateType::ATTACK);
        return true;
    }

    auto* prey = dynamic_cast<EnemyUnit*>(
        UnitManager::Instance().FindCanStateByMinDistance(unit.Pos(), unit.AttRange(), eStateType::TAKE_UNIT));
    // One that another tentacle holds is spoken for.
    if (!prey || prey->CurStateType() == eStateType::TAKE_UNIT) return false;
    // The payload is a local that dies with this call, so the entered state may keep the target
    // but not the payload.
    const Overload::Data grab(*prey);
    unit.ChangeState(eStateType::ATTACK, &grab);
    return true;
}

void LeaveField(BaseUnit& unit) {
    // Once the car is gone the horde is meant to walk off.
    const PlayManager& play = PlayManager::Instance();
    if (play.IsPlay() && !play.IsEndGame && unit.IsTarget()) Log::Error("추락사 게임 패배하여 나온거면 무시하면 됨");
    // Called directly, without passing through DEATH, so there is no fade, no lost head and no
    // offspring.
    unit.OnEndDie();
}
