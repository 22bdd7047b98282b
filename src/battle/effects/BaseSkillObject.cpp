/*
 * Turns a skill's table row into a damage clock. StartSkill sets the damage, the interval and the
 * tick count, a subclass calls Tick once a frame and deals Hurt when it returns true, and
 * InvokeEnd lets the particles fade before the object ends.
 */
#include "battle/effects/BaseSkillObject.h"

#include "battle/effects/EffectObject.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "player/stats/StatMath.h"
#include "tables/rows/SkillTables.h"
#include "units/base/BaseUnit.h"

void BaseSkillObject::OnCreate() {
    _particles.Collect(GetNode());
}

void BaseSkillObject::StartSkill(const SkillTableData* table, float ownerDam) {
    _SkillTable = table;
    _damage = PerMyriad(table->AttackP) * ownerDam;
    // An Attack_Speed of 20000 per myriad is 2 ticks a second, so the interval is 0.5 seconds.
    _maxHitTime = 1 / PerMyriad(table->Attack_Speed);
    _attCount = table->AttackCount;
    _hitTime = _maxHitTime;
}

void BaseSkillObject::InvokeEnd() {
    _particles.Stop();
    Timers::After(*this, ParticleGroup::FadeTime, [this] { End(); });
}

bool BaseSkillObject::Tick() {
    _hitTime -= Time::Delta();
    if (_hitTime > 0) return false;
    // The time past zero is dropped, so a long frame gives one tick and not several.
    _hitTime = _maxHitTime;
    --_attCount;
    return true;
}

void BaseSkillObject::Hurt(BaseUnit& unit, Vec2 hitPosition) const {
    unit.OnTakeDamage(nullptr, hitPosition, _damage, false, false, nullptr);
}

void BaseSkillObject::ShowHitEffect() const {
    EffectObject::Show(_SkillTable->HitEffect, GetNode().Position(), eAssetBundlePathType::InGame);
}
