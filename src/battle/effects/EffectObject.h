#pragma once

#include <string>
#include <string_view>

#include "battle/effects/ParticleGroup.h"
#include "engine/base/Math.h"
#include "framework/assets/AssetTypes.h"
#include "framework/pool/PoolObject.h"

/// A pooled particle effect that ends by itself.
class EffectObject final : public PoolObject {
public:
    static constexpr std::string_view Folder = "Effect/Prefabs";
    static constexpr float Endless = -1;

    /// Takes the effect from the pools and plays it at `pos`: at once, or when it has loaded. An empty name shows
    /// nothing.
    static void Show(std::string_view name, Vec2 pos, eAssetBundlePathType pathType, float scale = 1);

    void Init() override;

    void OnPlay();
    void OnPlay(Vec2 pos);
    /// Never smaller than it was made.
    void OnPlay(Vec2 pos, Vec2 scale);
    /// The life time stays for later plays.
    void OnPlay(Node& parent, float lifeTime);
    /// Stops the particles, and ends when they have faded.
    void OnEndParticle();

    void SetLifeTime(float seconds) { _lifeTime = seconds; }

    void Fields(FieldList& fields) override;

private:
    bool _isUpdate() const override { return false; }
    void OnCreate() override;

    float _lifeTime = 1;  // seconds of emission, or Endless
    ParticleGroup _particles;
    std::string _sortingLayerName{ParticleGroup::EffectLayer};
};
