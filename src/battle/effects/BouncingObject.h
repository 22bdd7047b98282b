#pragma once

#include "engine/base/Math.h"
#include "framework/pool/PoolObject.h"

/// Something that is tossed up, bounces a few times on a level floor and then rolls. It uses no physics.
class BouncingObject : public PoolObject {
public:
    void Fields(FieldList& fields) override;

protected:
    bool _isUpdate() const override { return true; }

    /// It leaves upwards as fast as it is high.
    void Toss(float speedX, float bottomY);
    // One frame of each motion.
    void Fly();
    void Roll();
    /// Turns it by the way that it has come since the last turn.
    void Spin();

    float bounceDamping = 0.7f;  // the share of its speed that a bounce leaves
    int minBounces = 2;
    int maxBounces = 5;  // exclusive
    float groundY = 0;
    float rotationPerUnit = 360;  // degrees
    Vec2 velocity;
    int bouncesRemaining = 0;
    bool isRolling = false;
    float rollSpeed = 0;
    float lastPositionX = 0;
};
