#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "framework/pool/PoolObject.h"

class Body;
class Collider;
class UserGunData;

/// What the leader throws. It flies by physics, and each thing that it touches lights its fuse anew.
class Grenade final : public PoolObject {
public:
    void UpdateObject() override;

    /// The higher `start` is, the steeper the throw. `end` plays no part.
    void ThrowGrenade(std::shared_ptr<UserGunData> gunData, Vec2 start, Vec2 end);
    void Explode();

    void Fields(FieldList& fields) override;

private:
    static constexpr float Unarmed = -1;

    bool _isUpdate() const override { return true; }
    void OnCreate() override;
    void OnContact(const Collider& other);

    Handle<Body> _rigidbody2D;
    float throwAngle = 45;    // degrees, from `_maxHeight` up
    float _maxHeight = 8.5f;  // world y
    float _Speed = 0;
    double _SafeLifeTime = 0;     // the real time from which other grenades no longer arm it
    float explodeTime = Unarmed;  // seconds left of the fuse
    std::shared_ptr<UserGunData> _gunData;
};
