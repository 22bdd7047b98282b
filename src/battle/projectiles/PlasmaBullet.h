#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"
#include "framework/pool/PoolObject.h"

class BaseUnit;
class CircleCollider;
class WeaponData;

/// The ball that the car's plasma cannons charge together. It swells in front of the car, then drifts off, hurting
/// whatever it touches in ticks. It slows the enemies inside it until they stand, and then draws them in.
class PlasmaBullet final : public PoolObject {
public:
    void UpdateObject() override;
    void End() override;

    /// `samWeaponCount` is the number of cannons besides the first.
    void SetDirection(Vec2 dir, std::shared_ptr<WeaponData> weapon, int samWeaponCount);
    /// True when the ball is finished.
    bool OnTargetHIT(::Collider* collider);
    /// It is charged, and has left.
    bool IsShot() const { return _delayTime >= _maxDelayTime; }

    void Fields(FieldList& fields) override;

    Handle<CircleCollider> Collider;  // only a shape; without one it casts a ray

private:
    bool _isUpdate() const override { return true; }

    void FollowCar();
    void Charge();
    /// False when the ball has ended.
    bool HitTargets();
    void Attract();
    /// False when the unit is out of reach.
    bool Pull(BaseUnit& unit) const;
    float Reach() const;
    void ShowHitEffect() const;

    float _Speed = 10;           // world units a second
    std::vector<Vec2> _offsets;  // from the car while it charges, by `_samWeaponCount`
    bool _isAutoSkill = false;
    LayerMask _LayerMask = 0;
    int _Pierce = 0;  // hits left
    int _samWeaponCount = 0;
    float _Distance = 0;   // left to fly along x
    float _endY = 0;       // the ground
    float _hitTime = 0;    // seconds to the next tick
    float _delayTime = 0;  // seconds for which it has charged
    float _maxDelayTime = 0;
    float _radius = 0;
    Vec2 _Direction;
    Handle<Node> _joinTf;  // the car
    std::shared_ptr<WeaponData> _WeaponData;
    std::vector<TargetHandle<BaseUnit>> _attractionUnits;
};
