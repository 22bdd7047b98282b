/*
 * Pins a fire to a unit and hurts it on each tick, until the ticks run out or the target is dead
 * or gone. An _attCount of 0 also marks that the fade has begun.
 */
#include "battle/effects/Burn.h"

#include "framework/sound/GameSoundManager.h"
#include "tables/rows/SkillTables.h"
#include "units/base/BaseUnit.h"

namespace {

const RegisterComponent<Burn> BurnType("Burn");

}  // namespace

void Burn::StartSkill(const SkillTableData* table, BaseUnit& target, float ownerDam) {
    _Target = target;
    StartSkill(table, ownerDam);
    GetNode().SetPosition(target.Pos());
}

void Burn::UpdateObject() {
    if (_attCount <= 0) return;
    if (!_Target || _Target->IsDie()) {
        // Makes the following frames return at once, so that InvokeEnd is not called again.
        _attCount = 0;
        return InvokeEnd();
    }

    GetNode().SetPosition(_Target->Pos());
    if (!Tick()) return;

    _particles.Play();
    Hurt(*_Target, GetNode().Position());
    ShowHitEffect();
    GameSoundManager::Instance().Play2D(_SkillTable->HitSound);
    if (_attCount <= 0) InvokeEnd();
}
