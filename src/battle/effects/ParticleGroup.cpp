/*
 * Gathers the particle systems of a node once and passes each call on to all of them.
 */
#include "battle/effects/ParticleGroup.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Node.h"

void ParticleGroup::Collect(const Node& root) {
    const std::vector<ParticleSystem*> systems = root.AllBelow<ParticleSystem>();
    // Replaces the old list, so collecting again does not double it. Systems added to the node
    // later are not in it.
    _systems.assign(systems.begin(), systems.end());
}

void ParticleGroup::SetSortingLayer(std::string_view name) const {
    for (const auto& system : _systems) system->SetSortingLayer(name);
}

void ParticleGroup::Play() const {
    for (const auto& system : _systems) system->Play();
}

void ParticleGroup::Stop() const {
    for (const auto& system : _systems) system->Stop();
}
