#pragma once

#include <string>
#include <vector>

#include "battle/effects/ParticleGroup.h"
#include "engine/base/Math.h"
#include "framework/pool/PoolObject.h"

/// The effect of a boss's skill. It plays until its user calls `OnEndParticle`.
class EffectSkill final : public PoolObject {
public:
    void Init() override;

    void OnPlay();
    void OnPlay(Vec2 pos);
    void OnPlay(Vec2 pos, Vec2 scale);
    /// The life time plays no part.
    void OnPlay(Node& parent, float lifeTime);
    /// Stops the particles, and ends when they have faded.
    void OnEndParticle();

    /// The points at which the skill strikes.
    const std::vector<Handle<Node>>& EndTfs() const { return _endTfs; }

    void Fields(FieldList& fields) override;

private:
    bool _isUpdate() const override { return false; }
    void OnCreate() override;

    ParticleGroup _particles;
    std::string _sortingLayerName{ParticleGroup::EffectLayer};
    std::vector<Handle<Node>> _endTfs;
};
