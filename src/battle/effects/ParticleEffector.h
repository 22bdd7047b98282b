#pragma once

#include "battle/effects/ParticleGroup.h"
#include "framework/pool/PoolObject.h"

class Collider;

/// A stream of particles with the area that it covers: a flame. Its owner deals the damage.
class ParticleEffector final : public PoolObject {
public:
    void Init() override;

    void Play() const { Particle.Play(); }
    void Stop() const { Particle.Stop(); }
    /// Ends when its last particles have faded.
    void InvokeEnd();

    void Fields(FieldList& fields) override;

    ParticleGroup Particle;
    Handle<::Collider> Collider;  // only a shape

private:
    bool _isUpdate() const override { return false; }
    void OnCreate() override;
};
