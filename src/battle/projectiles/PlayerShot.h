#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"
#include "framework/pool/PoolObject.h"

class BaseUnit;
class BoxCollider;
class IWeaponData;

/// What the player's shots have in common: how they pierce, splash and set off their weapon's extra skills.
///
/// A shooter takes one from the pools at its muzzle and launches it once. From then on the pools drive it until it
/// ends. It finds its targets by casts, never by contacts, and asks its weapon for the damage when it hits.
class PlayerShot : public PoolObject {
public:
    /// The enemies of every line, and the ground.
    static LayerMask TargetLayers();
    /// The height at which shots hit the ground.
    static float GroundY();

    void Init() override;
    void End() override;

    /// Launches it straight along `dir`.
    virtual void SetDirection(Vec2 dir, bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon);
    /// True when the shot is finished.
    bool OnTargetHIT(::Collider* collider);
    /// The shot's one chance of setting the ground alight.
    void OnHitSkill();

    void Fields(FieldList& fields) override;

    Handle<BoxCollider> Collider;  // the box that it casts

protected:
    bool _isUpdate() const override { return true; }

    void Launch(bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon);
    /// One frame of straight flight. False when it has run out of range, and ended.
    bool FlyStraight();
    /// True when it has reached the ground, and ended.
    bool Land();
    std::vector<CastHit> CastBox(float length) const;
    bool HasHit(const ::Collider* collider) const;

    float _Speed = 10;  // world units a second
    LayerMask _LayerMask = 0;
    int _Pierce = 0;      // hits left
    float _Distance = 0;  // left to fly along x
    Vec2 _Direction;

private:
    void HitSplit(::Collider* collider);
    void HitSingle(::Collider& collider);
    void Hurt(BaseUnit& unit, Vec2 hitPosition);
    void ShowHitEffect(float scale = 1) const;
    void SpawnSmallBullets() const;

    bool _isPlay = false;  // launched, and not yet ended
    bool _IsSkill = false;
    bool _IsAutoSkill = false;
    bool _isHit = false;    // `OnHitSkill` has run
    float _SplitRange = 0;  // the splash radius; 0 for none
    float _groundY = 0;
    std::shared_ptr<IWeaponData> _WeaponData;
    std::vector<Handle<::Collider>> _Hits;  // those that it will not hit directly again
};
