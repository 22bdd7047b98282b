#pragma once

#include "battle/effects/BaseSkillObject.h"

class BoxCollider;

/// A patch of ground that hurts the enemies standing on it.
class RangeDotSkill final : public BaseSkillObject {
public:
    using BaseSkillObject::StartSkill;

    void Init() override;
    void UpdateObject() override;
    /// On the ground below `startPos`.
    void StartSkill(Vec2 startPos, const SkillTableData* table, float ownerDam);

    void Fields(FieldList& fields) override;

private:
    Handle<BoxCollider> _boxCollider;  // only a shape
};
