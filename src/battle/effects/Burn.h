#pragma once

#include "battle/effects/BaseSkillObject.h"

/// A fire that clings to one enemy, until its ticks are spent or the enemy dies or leaves the field.
class Burn final : public BaseSkillObject {
public:
    using BaseSkillObject::StartSkill;

    void UpdateObject() override;
    void StartSkill(const SkillTableData* table, BaseUnit& target, float ownerDam);

private:
    TargetHandle<BaseUnit> _Target;
};
