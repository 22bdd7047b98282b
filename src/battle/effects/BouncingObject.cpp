/*
 * Moves a node by hand under gravity. Toss sets the start values, Fly runs until the bounces are
 * spent and then sets isRolling, and Roll slides the node on until its speed is gone. Spin has to
 * run after either of them, because it measures the way along x since its last call.
 */
#include "battle/effects/BouncingObject.h"

#include "engine/host/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/utility/Utility.h"

void BouncingObject::Toss(float speedX, float bottomY) {
    const Vec2 position = GetNode().Position();
    velocity = {speedX, position.y};
    bouncesRemaining = Random::Range(minBounces, maxBounces);
    groundY = bottomY;
    isRolling = false;
    // Without this, the first Spin would turn by the whole jump from where the last use ended.
    lastPositionX = position.x;
}

void BouncingObject::Fly() {
    velocity.y += Utility::Gravity * Time::Delta();
    Vec2 position = GetNode().Position() + velocity * Time::Delta();
    if (position.y <= groundY) {
        position.y = groundY;
        if (bouncesRemaining > 0) {
            --bouncesRemaining;
            // With a damping of 0.7, a fall at -10 goes back up at 7.
            velocity.y *= -bounceDamping;
        } else {
            isRolling = true;
            rollSpeed = velocity.x * Time::Delta();
        }
    }
    GetNode().SetPosition(position);
}

void BouncingObject::Roll() {
    if (rollSpeed <= 0) return;
    GetNode().SetPosition(GetNode().Position() + Vec2(rollSpeed * Time::Delta(), 0));
    rollSpeed -= Time::Delta();
}

void BouncingObject::Spin() {
    Node& node = GetNode();
    const float x = node.Position().x;
    // At 360 degrees a unit, a move of 0.25 turns it by 90 degrees.
    node.SetRotation(node.Rotation() + (x - lastPositionX) * rotationPerUnit);
    lastPositionX = x;
}

void BouncingObject::Fields(FieldList& fields) {
    fields("BounceDamping", bounceDamping);
    fields("MinBounces", minBounces);
    fields("MaxBounces", maxBounces);
    fields("RotationPerUnit", rotationPerUnit);
}
