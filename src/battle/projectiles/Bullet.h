#pragma once

#include "battle/projectiles/BezierCurve.h"
#include "battle/projectiles/PlayerShot.h"
#include "engine/assets/Template.h"

/// A straight or lobbed shot of the player's. Without a box it looks ahead along a ray, and hits what it saw there when
/// it gets close.
class Bullet final : public PlayerShot {
public:
    /// Puts `count` idle shots of the template into the pools.
    static void Prepare(const Template& source, int count);

    void UpdateObject() override;

    void SetDirection(Vec2 dir, bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon) override;
    /// Lobs it to the ground at `end.x`. For a skill, `end.y` is the height that the curve bends towards.
    void SetBeazier(Vec2 start, Vec2 end, bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon);
    Vec2 CalculateBezierPosition(float t) const { return _flight.Curve().At(t); }
    float ApproximateCurveLength() const { return _flight.Curve().ApproximateLength(); }

    void Fields(FieldList& fields) override;

private:
    struct PendingHit {
        CastHit hit;
        Life term;  // of the unit that was seen, or else of the collider
    };

    void StartFlight(bool isBezier);
    void FlyCurve();
    void LookAhead();
    void ResolveHits();

    TemplatePtr _trailObj;  // a TrailObject, or null
    bool _isBezier = false;
    BezierFlight _flight;
    float _hitCorrectionDistance = 5;  // the length of the ray
    std::vector<PendingHit> _hits;
};
