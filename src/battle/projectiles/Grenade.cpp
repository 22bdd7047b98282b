/*
 * Throws a physics body that explodes when its fuse runs out. ThrowGrenade sets the weapon data,
 * disarms the fuse and gives the impulse; contacts then set `explodeTime`, which UpdateObject
 * counts down to Explode. The blast reads damage, range and effects from `_gunData`, so a throw
 * must come first.
 */
#include "battle/projectiles/Grenade.h"

#include "battle/effects/EffectObject.h"
#include "battle/field/CameraObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/sound/GameSoundManager.h"
#include "player/stats/UserGunData.h"
#include "units/base/BaseUnit.h"

namespace {

const RegisterComponent<Grenade> GrenadeType("Grenade");

constexpr double SafeTime = 0.3;  // real seconds

}  // namespace

void Grenade::OnCreate() {
    for (Collider* collider : GetNode().AllBelow<Collider>()) {
        // Listening starts here and not in ThrowGrenade, so that repeated throws do not add the
        // handler again.
        collider->entered.Add(*this, [this](Collider& other) { OnContact(other); });
    }
}

void Grenade::ThrowGrenade(std::shared_ptr<UserGunData> gunData, Vec2 start, Vec2) {
    _gunData = std::move(gunData);
    _Speed = _gunData->Skill->Projectile_Speed;
    _SafeLifeTime = Time::Real() + SafeTime;
    explodeTime = Unarmed;
    GetNode().SetPosition(start);
    _rigidbody2D->SetContinuous(true);
    // The angle grows with the starting height: with the default fields, 4.25 gives 22.5 degrees,
    // 8.5 or more gives 45, and 0 or less gives a level throw.
    _rigidbody2D->AddImpulse(DirectionOf(throwAngle * Clamp01(start.y / _maxHeight)) * _Speed);
}

void Grenade::OnContact(const Collider& other) {
    // Things on the grenade's own layer still arm it during the first 0.3 seconds of real time;
    // other layers arm it at any time.
    const bool isIgnored = other.GetNode().Layer() == GetNode().Layer() && Time::Real() >= _SafeLifeTime;
    // The lower bound of 0 keeps a negative cooldown from being taken for `Unarmed`. A fuse of 0
    // goes off at the next update.
    if (_gunData && !isIgnored) explodeTime = std::max(_gunData->Cooltime(), 0.0f);
}

void Grenade::UpdateObject() {
    if (explodeTime == Unarmed) return;
    explodeTime -= Time::Delta();
    if (explodeTime <= 0) Explode();
}

void Grenade::Explode() {
    explodeTime = Unarmed;
    const Vec2 position = GetNode().Position();
    for (BaseUnit* enemy : UnitManager::Instance().FindRoundTargets(position, _gunData->SplitRange(false))) {
        enemy->OnTakeDamage(nullptr, position, _gunData->Damage(false, enemy->UnitType()), false, false,
                            _gunData.get());
    }

    if (CameraObject* camera = PlayManager::Instance().Cam) camera->OnShake();
    GameSoundManager::Instance().Play2D(_gunData->Skill->Sound_01);
    EffectObject::Show(_gunData->HitEffect(false), position, eAssetBundlePathType::Common,
                       _gunData->AddSplitRange(false));
    End();
}

void Grenade::Fields(FieldList& fields) {
    fields("Body", _rigidbody2D);
    fields("ThrowAngle", throwAngle);
    fields("MaxHeight", _maxHeight);
}
