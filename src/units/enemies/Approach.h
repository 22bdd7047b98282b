#pragma once

class BaseUnit;

// What the states of everything that comes at the car have in common.

/// The distance along x to the unit's target point.
float DistanceToTarget(const BaseUnit& unit);
/// It has a living target within its range.
bool HasTargetInRange(const BaseUnit& unit);
/// Where along x this frame's step towards the target ends. The higher above the target, the shorter the step.
float StepTowardsTarget(const BaseUnit& unit);
/// Where along x this frame's step towards `x` ends, which is never beyond it.
float StepTowards(const BaseUnit& unit, float x);
/// Keeps its height and its depth.
void SetX(BaseUnit& unit, float x);

/// Enters ATTACK. False, with nothing changed, when its skill needs a prey and there is none in range.
bool TryAttack(BaseUnit& unit);
/// Removes a unit that has walked or flown off the battlefield: no death, and no gold.
void LeaveField(BaseUnit& unit);
