#pragma once

#include <string_view>

#include "battle/effects/ParticleGroup.h"
#include "engine/base/Math.h"
#include "framework/pool/PoolObject.h"

class BaseUnit;
struct SkillTableData;

/// A skill that deals a share of its owner's damage in ticks. The first tick comes one interval after the start.
class BaseSkillObject : public PoolObject {
public:
    static constexpr std::string_view Folder = "Skill/Prefabs";

    virtual void StartSkill(const SkillTableData* table, float ownerDam);
    /// Stops the particles, and ends when they have faded.
    virtual void InvokeEnd();

protected:
    bool _isUpdate() const override { return true; }
    void OnCreate() override;

    /// Runs the clock for one frame. True when a tick is due, which it counts.
    bool Tick();
    /// One tick's damage. It comes from no weapon, so it pays no gold and sets off nothing more.
    void Hurt(BaseUnit& unit, Vec2 hitPosition) const;
    void ShowHitEffect() const;

    const SkillTableData* _SkillTable = nullptr;
    int _attCount = 0;      // ticks left
    float _damage = 0;      // per tick
    float _hitTime = 0;     // seconds to the next tick
    float _maxHitTime = 0;  // seconds between ticks
    ParticleGroup _particles;
};
