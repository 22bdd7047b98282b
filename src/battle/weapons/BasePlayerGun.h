#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "framework/pool/PoolObject.h"

class Animator;
class SpriteRenderer;
class SurvivorLeader;
class UserGunData;

namespace Weapon::Player {

/// The leader's gun. It aims at the leader's target, or where the player drags, and fires on the events of its clips.
/// The leader steps it and says when to shoot.
class BasePlayerGun : public PoolObject {
public:
    using PoolObject::Init;

    /// Each time that it is taken from its pool.
    virtual void Init(std::shared_ptr<UserGunData> gunData);
    virtual void OnFire() = 0;
    virtual void OnSpawn() {}
    virtual void OnUpdate();
    /// Stretches the aiming strip to the edge of the screen.
    virtual void ResetSize();
    /// Plays the shot so that it fills `speed` seconds.
    virtual void PlayAnim(float speed);
    /// Makes every event of the animator's clips a shot.
    virtual void SetFireAniEvent(Animator* anim);

    void SetPlayer(SurvivorLeader& player);
    /// Aiming by hand.
    void UpdatePC();
    /// Points from the gun's place on the screen to the pointer's.
    void RotateBasedOnInput(Vec2 currentPosition);
    /// One frame of turning towards a point of the world.
    void RotateTarget(Vec2 pos);

    /// On a screen it is held at ease; in the battle it starts level.
    void ConvertUI() { MoveTf->SetLocalRotation(_showAngle); }
    void ConvertOrigin() { MoveTf->SetLocalRotation(0); }

    /// The muzzle.
    Node& StartPos() const { return *_StartPos; }
    Animator* Anim() const { return _Anim; }
    SurvivorLeader* Player() const { return _Player; }
    SpriteRenderer& Range() const { return *_Range; }
    const std::shared_ptr<UserGunData>& GunData() const { return _GunData; }

    void Fields(FieldList& fields) override;

    Handle<Node> MoveTf;        // the part that turns
    float Speed = 5;            // the share of the angle to its aim that it turns in a second
    float AniOriginLength = 1;  // seconds of the shot's clip

protected:
    bool _isUpdate() const override { return true; }

    void TriggerFire(Animator& anim, float seconds) const;
    /// The recoil, the sound and a fan of bullets.
    void FireFrom(const Node& muzzle);

private:
    void SetDragging(bool dragging);
    Vec2 AimPoint() const;

    Handle<Node> _StartPos;
    Handle<Animator> _Anim;
    float _targetAngleMaxY = 1.5f;  // how far below a walker it aims at most
    float _showAngle = 0;           // degrees, on a screen
    TemplatePtr _bullet;
    Handle<SurvivorLeader> _Player;
    Handle<SpriteRenderer> _Range;  // the strip that shows while the player aims
    Vec2 previousPosition;          // its place on the screen when the drag began
    bool isDragging = false;
    std::shared_ptr<UserGunData> _GunData;
};

}  // namespace Weapon::Player
