/*
 * Collects the particle systems of a node for an owner to start and stop, and ends the object by
 * timer.
 */
#include "battle/effects/ParticleEffector.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"

namespace {

const RegisterComponent<ParticleEffector> ParticleEffectorType("ParticleEffector");

}  // namespace

void ParticleEffector::OnCreate() {
    Particle.Collect(GetNode());
}

void ParticleEffector::Init() {
    Particle.SetSortingLayer(ParticleGroup::EffectLayer);
}

void ParticleEffector::InvokeEnd() {
    // This does not stop the particles; that takes a separate call to Stop before the time runs
    // out.
    Timers::After(*this, ParticleGroup::FadeTime, [this] { End(); });
}

void ParticleEffector::Fields(FieldList& fields) {
    fields("Collider", Collider);
}
