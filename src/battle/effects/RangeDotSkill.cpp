/*
 * Hurts the units inside a box on each tick, from a fixed place on the ground. The targets are
 * looked up afresh every time, so units may come and go between ticks.
 */
#include "battle/effects/RangeDotSkill.h"

#include "battle/field/UnitManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<RangeDotSkill> RangeDotSkillType("RangeDotSkill");

}  // namespace

void RangeDotSkill::Init() {
    _boxCollider->SetEnabled(false);
}

void RangeDotSkill::StartSkill(Vec2 startPos, const SkillTableData* table, float ownerDam) {
    StartSkill(table, ownerDam);
    GetNode().SetPosition({startPos.x, UnitManager::Instance().GetLineY(1)});
    _particles.Play();
}

void RangeDotSkill::UpdateObject() {
    // A spent count means that the fade is running, and the clock must not deal ticks during it.
    if (_attCount <= 0 || !Tick()) return;

    const UnitManager::Units units = UnitManager::Instance().FindHitBoxTargets(_boxCollider);
    for (BaseUnit* unit : units) Hurt(*unit, GetNode().Position());
    if (!units.empty()) ShowHitEffect();
    if (_attCount <= 0) InvokeEnd();
}

void RangeDotSkill::Fields(FieldList& fields) {
    fields("BoxCollider", _boxCollider);
}
