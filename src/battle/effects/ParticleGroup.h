#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Object.h"

class Node;
class ParticleSystem;

/// The particle systems at and below one node, started and stopped as one.
class ParticleGroup {
public:
    static constexpr std::string_view EffectLayer = "Effect";
    /// Seconds for which a stopped object stays out of its pool, so that its last particles can fade.
    static constexpr float FadeTime = 1;

    void Collect(const Node& root);
    bool IsEmpty() const { return _systems.empty(); }

    void SetSortingLayer(std::string_view name) const;
    void Play() const;
    void Stop() const;

private:
    std::vector<Handle<ParticleSystem>> _systems;
};
