/*
 * Plays a particle effect with no time limit. The OnPlay overloads place, scale or attach the node
 * and then start the particles, and OnEndParticle stops them and sets the timer that ends the
 * object. Init reaches just the systems that OnCreate has collected, so the collecting must come
 * first.
 */
#include "battle/effects/EffectSkill.h"

#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "framework/utility/Utility.h"

namespace {

const RegisterComponent<EffectSkill> EffectSkillType("EffectSkill");

}  // namespace

void EffectSkill::OnCreate() {
    _particles.Collect(GetNode());
}

void EffectSkill::Init() {
    _particles.SetSortingLayer(_sortingLayerName);
}

void EffectSkill::OnPlay() {
    // Drops the end that an earlier OnEndParticle may have left pending.
    Timers::CancelAll(*this);
    _particles.Play();
}

void EffectSkill::OnPlay(Vec2 pos) {
    GetNode().SetPosition(pos);
    OnPlay();
}

void EffectSkill::OnPlay(Vec2 pos, Vec2 scale) {
    GetNode().SetLocalScale(scale);
    OnPlay(pos);
}

void EffectSkill::OnPlay(Node& parent, float) {
    Utility::SetParent(GetNode(), &parent);
    OnPlay();
}

void EffectSkill::OnEndParticle() {
    _particles.Stop();
    Timers::After(*this, ParticleGroup::FadeTime, [this] { End(); });
}

void EffectSkill::Fields(FieldList& fields) {
    fields("SortingLayerName", _sortingLayerName);
    fields("EndTfs", _endTfs);
}
