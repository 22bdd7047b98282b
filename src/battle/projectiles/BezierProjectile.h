#pragma once

#include "battle/projectiles/BezierCurve.h"
#include "framework/pool/PoolObject.h"

class BaseUnit;
class ParticleSystem;
struct SkillTableData;

/// What an enemy or a barrack lobs at the car. Its node faces back along its path, so that a shot flying left is
/// upright.
class BezierProjectile final : public PoolObject {
public:
    void UpdateObject() override;

    /// `owner` may be null, and may be gone by the time that it hits.
    void Fire(BaseUnit* owner, Vec2 start, Vec2 end, float dam, float speed, int pierce, const SkillTableData* skill);
    Vec2 CalculateBezierPosition(float t) const { return _flight.Curve().At(t); }
    float ApproximateCurveLength() const { return _flight.Curve().ApproximateLength(); }

    void Fields(FieldList& fields) override;

    Handle<ParticleSystem> Trail;

private:
    bool _isUpdate() const override { return true; }

    float _Speed = 5;  // world units a second
    BezierFlight _flight;
    float _Dam = 0;
    int _Pierce = 0;  // hits on the car that are left
    const SkillTableData* _Skill = nullptr;
    TargetHandle<BaseUnit> _owner;
};
