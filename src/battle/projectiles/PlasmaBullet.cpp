/*
 * Charges a ball at the car, then sends it off to hurt and draw in what it touches. SetDirection
 * loads the weapon's values; UpdateObject then charges or moves the ball, checks range, ground and
 * targets in that order, and lastly pulls the units it has gathered. OnTargetHIT deals the damage
 * and fills `_attractionUnits`, and Attract works through that list. Units leaving the ball's
 * reach, and those still held at its end, are let go.
 */
#include "battle/projectiles/PlasmaBullet.h"

#include "battle/effects/EffectObject.h"
#include "battle/field/UnitManager.h"
#include "battle/projectiles/PlayerShot.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/stats/WeaponData.h"
#include "player/stats/enemies/MobileEnemyInfo.h"
#include "units/car/PlayerCar.h"

namespace {

const RegisterComponent<PlasmaBullet> PlasmaBulletType("PlasmaBullet");

constexpr float FirstTick = 0.1f;  // seconds after it leaves
// Pull and LetGo must use the same id, so that the slow that is removed is the one this ball's
// pull added.
constexpr int SlowId = 1;

// Undoes both effects of Pull without asking which one applied, as a unit may have been slowed
// first and lifted later.
void LetGo(BaseUnit& unit) {
    unit.GetInfo()->DeleteDebuff(eBuffType::SLOW, SlowId);
    if (unit.RD) unit.RD->SetGravityScale(1);
}

}  // namespace

void PlasmaBullet::SetDirection(Vec2 dir, std::shared_ptr<WeaponData> weapon, int samWeaponCount) {
    _joinTf = UnitManager::Instance().Player->GetNode();
    _samWeaponCount = samWeaponCount;
    FollowCar();
    GetNode().SetLocalScale(0);

    _WeaponData = std::move(weapon);
    _Direction = dir;
    _LayerMask = PlayerShot::TargetLayers();
    _maxDelayTime = _WeaponData->AttackCount_02();
    _delayTime = 0;
    _Distance = Utility::CameraEdge;
    _Pierce = _WeaponData->Pierce(true);
    _Speed = _WeaponData->ProjectileSpeed(true);
    _hitTime = FirstTick;
    _attractionUnits.clear();
    _isAutoSkill = _WeaponData->IsAutoSkill;
    _radius = Collider ? Collider->Radius() * _WeaponData->Skill_02->Scale : 0;
    _endY = PlayerShot::GroundY();
    // With a charge time of 0 the ball counts as shot from the start and Charge does not run, so
    // the full size must be set here.
    if (IsShot()) GetNode().SetLocalScale(_WeaponData->Skill_02->Scale);
}

void PlasmaBullet::UpdateObject() {
    if (IsShot()) {
        const Vec2 step = _Direction * _Speed * Time::Delta();
        GetNode().SetPosition(GetNode().Position() + step);
        _Distance -= step.x;
        // The tick timer stands still during the charge. It stays at `FirstTick`, so a charging
        // ball gathers and pulls units but does not hurt them.
        _hitTime -= Time::Delta();
    } else {
        Charge();
    }

    if (_Distance <= 0) {
        _Pierce = -1;
        End();
    } else if (GetNode().Position().y <= _endY) {
        // With no hits left and no collider, OnTargetHIT just shows the effect and ends the ball.
        _Pierce = 0;
        OnTargetHIT(nullptr);
    } else if (HitTargets()) {
        // The timer restarts after the whole cast, so that all units met in this frame share the
        // tick until the hits run out. An attack speed of 4 gives a tick every 0.25 seconds.
        if (_hitTime <= 0) _hitTime = 1 / _WeaponData->AttackSpeed_02();
        Attract();
    }
}

void PlasmaBullet::FollowCar() {
    if (!_joinTf || _offsets.empty()) return;
    // More cannons than offsets use the last offset: with three offsets, a count of 5 gives index
    // 2.
    const int index = std::clamp(_samWeaponCount, 0, static_cast<int>(_offsets.size()) - 1);
    GetNode().SetPosition(_joinTf->Position() + _offsets[index]);
}

void PlasmaBullet::Charge() {
    FollowCar();
    _delayTime += Time::Delta();
    GetNode().SetLocalScale(_WeaponData->Skill_02->Scale * Clamp01(_delayTime / _maxDelayTime));
}

bool PlasmaBullet::HitTargets() {
    const Vec2 position = GetNode().Position();
    const float length = _Speed * Time::Delta();
    const std::vector<CastHit> hits =
        Collider ? Physics::Get().CircleCastAll(position, Reach(), _Direction, length, _LayerMask)
                 : Physics::Get().RaycastAll(position, _Direction, length, _LayerMask);
    // The search stops at the first hit that finishes the ball, so later hits of the cast are not
    // dealt.
    return std::ranges::none_of(hits, [this](const CastHit& hit) { return OnTargetHIT(hit.collider); });
}

bool PlasmaBullet::OnTargetHIT(::Collider* collider) {
    if (_Pierce < 0) return true;

    BaseUnit* unit = collider ? collider->GetNode().GetAbove<BaseUnit>() : nullptr;
    const bool hurts = unit && _hitTime <= 0;
    if (hurts) {
        const float damage = _WeaponData->Damage(true, unit->UnitType());
        unit->OnTakeDamage(nullptr, GetNode().Position(), damage, _isAutoSkill, true, _WeaponData.get());
        ShowHitEffect();
        --_Pierce;
        GameSoundManager::Instance().Play2D(_WeaponData->HitSound(true));
    }
    const auto isUnit = [unit](const BaseUnit* pulled) { return pulled == unit; };
    // The mass must be above 0 because Pull divides by it. The list holds a unit once, however
    // often it is touched.
    if (unit && unit->Mass() > 0 && std::ranges::none_of(_attractionUnits, isUnit)) _attractionUnits.push_back(unit);

    if (_Pierce > 0) return false;
    // A hit that hurt has already shown the effect, so this avoids a second one.
    if (!hurts) ShowHitEffect();
    End();
    return true;
}

void PlasmaBullet::Attract() {
    std::erase_if(_attractionUnits, [this](BaseUnit* unit) {
        // Dead or vanished units are dropped without LetGo.
        if (!unit || unit->IsDie()) return true;
        if (Pull(*unit)) return false;
        LetGo(*unit);
        return true;
    });
}

bool PlasmaBullet::Pull(BaseUnit& unit) const {
    Node& node = unit.GetNode();
    const Vec2 toBall = GetNode().Position() - node.Position();
    if (glm::length(toBall) > Reach()) return false;

    // Heavier units are drawn less: a mass of 4 gives 0.25, a mass of 1 gives 1.
    const float strength = Clamp01(1 / static_cast<float>(unit.Mass()));
    if (unit.GetInfo()->MoveSpeed() > 0) {
        unit.GetInfo()->AddDebuff(eBuffType::SLOW, SlowId, strength, DebuffData::Endless);
    } else {
        // Once the unit stands, the strength is its speed towards the ball, 0.25 units a second
        // for a mass of 4. Gravity is switched off so that it does not work against the pull.
        node.SetPosition(node.Position() + Normalized(toBall) * strength * Time::Delta());
        if (unit.RD) unit.RD->SetGravityScale(0);
    }
    return true;
}

float PlasmaBullet::Reach() const {
    // The node's scale counts too, so the reach starts at 0 and grows while the ball charges.
    return _radius * GetNode().LocalScale().x;
}

void PlasmaBullet::ShowHitEffect() const {
    EffectObject::Show(_WeaponData->HitEffect(true), GetNode().Position(), eAssetBundlePathType::InGame);
}

void PlasmaBullet::End() {
    PoolObject::End();
    // Attract will not run again for this flight, so units still held must get their speed and
    // gravity back here.
    for (BaseUnit* unit : _attractionUnits) {
        if (unit) LetGo(*unit);
    }
    _attractionUnits.clear();
}

void PlasmaBullet::Fields(FieldList& fields) {
    fields.Optional("Collider", Collider);
    fields.Required("Offsets", _offsets);
}
