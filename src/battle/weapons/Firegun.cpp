/*
 * Burns whatever stands in a flame at regular intervals and shows the heat on the muzzle. `Light`
 * opens a phase for the attack or the skill and records its flame and muzzle in `UseParticle` and
 * `UseMuzzle`, which the later steps work on. `OnUpdate` then runs the phase, the pause and the
 * next lighting in turn. Flames load asynchronously, so each use of one allows for its absence.
 */
#include "battle/weapons/Firegun.h"

#include "battle/effects/BaseSkillObject.h"
#include "battle/effects/ParticleEffector.h"
#include "battle/field/UnitManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "player/stats/WeaponData.h"
#include "units/base/BaseUnit.h"

namespace Weapon::Box::Firegun {

namespace {

const RegisterComponent<Firegun> FiregunType("Firegun");

constexpr float FirstHit = 0.01f;  // seconds after it is lit

void SetHeat(SpriteRenderer* muzzle, float heat) {
    if (muzzle) muzzle->Tint = Color() * Clamp01(heat);
}

}  // namespace

void Firegun::Init(std::shared_ptr<::WeaponData> weaponData) {
    BaseBoxWeaponGun::Init(std::move(weaponData));
    LoadFlame(false);
    LoadFlame(true);
    CoolMuzzles();
}

void Firegun::LoadFlame(bool isSkill) {
    // A flame from an earlier mounting is kept and only stopped.
    if (Flame(isSkill)) return Flame(isSkill)->Stop();

    const auto mount = [this, isSkill](ParticleEffector* flame) {
        if (!flame) return;
        if (Flame(isSkill)) return flame->End();  // it was mounted again while this one was loading
        Flame(isSkill) = flame;
        flame->GetNode().SetParent(_StartPos);
        flame->GetNode().ResetPlacement();
        flame->Stop();
        // Needed here because the flame may arrive after `OnStartGame` has sized the others.
        SizeFlame(isSkill);
    };
    PoolManager::Instance().AsyncCreateObject<ParticleEffector>(
        *this, BaseSkillObject::Folder, SkillRow(isSkill).Prefab, eAssetBundlePathType::InGame, mount);
}

// The record gives a flame's reach as z and its width as y.
void Firegun::SizeFlame(bool isSkill) {
    const Vec3 scale = isSkill ? _WeaponData->Scale_02() : _WeaponData->Scale_01();
    if (Flame(isSkill)) Flame(isSkill)->GetNode().SetLocalScale({scale.z, scale.y});
}

void Firegun::OnStartGame() {
    BaseBoxWeaponGun::OnStartGame();
    SizeFlame(false);
    SizeFlame(true);
}

void Firegun::EndGame() {
    BaseBoxWeaponGun::EndGame();
    for (ParticleEffector* flame : {DefaultParticle.Get(), SkillParticle.Get()}) {
        if (!flame) continue;
        flame->Stop();
        flame->InvokeEnd();
    }
}

void Firegun::OnFire() {
    Light(false);
}

void Firegun::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    BaseBoxWeaponGun::OnSkill(isAutoSkill, isCallbackTarget);
    // Must come before `Light`, which replaces `UseParticle`; otherwise the regular flame would
    // burn on beside the skill's.
    PutOut();
    Light(true);
}

void Firegun::Light(bool isSkill) {
    StartPhase(isSkill);
    MaxDuration = Duration;
    // Has to follow `StartPhase`, which makes the first hit due at once.
    HitTime = FirstHit;
    CoolMuzzles();
    UseMuzzle = isSkill ? SkillMuzzle : NormalMuzzle;
    UseParticle = Flame(isSkill);
    if (UseParticle) UseParticle->Play();
    PlaySound(SkillRow(isSkill).Sound_01);
}

void Firegun::OnUpdate() {
    // The phase has been cut to zero, so `RunPhase` will not run to stop the flame.
    if (ChooseTarget()) PutOut();
    BaseBoxWeaponGun::OnUpdate();

    // Read before `Rest` counts the pause down, so that its last frame still updates the muzzle
    // and cools it fully. With 0.5 of 2 seconds left the heat is 0.25.
    const bool isPausing = Cooltime > 0;
    const bool isReady = Rest();
    if (isPausing) SetHeat(UseMuzzle, Cooltime / MaxCooltime);

    if (isReady && HasTarget()) {
        OnFire();
    } else if (Duration > 0) {
        RunPhase();
    }
}

void Firegun::RunPhase() {
    HitTime -= Time::Delta();
    if (HitTime <= 0) {
        Scorch();
        HitTime = MaxHitTime;
    }
    // The heat climbs as the phase runs out: with 1 of 3 seconds left it is two thirds.
    SetHeat(UseMuzzle, 1 - Duration / MaxDuration);
    Duration -= Time::Delta();
    if (Duration > 0) return;
    Cooltime = MaxCooltime;
    PutOut();
}

void Firegun::Scorch() {
    const ::WeaponData& data = *_WeaponData;
    const SkillTableData& row = SkillRow(data.IsUsingSkill);
    PlaySound(row.Sound_02);
    // Without a flame the burning sound still plays, but nothing is hit.
    if (!UseParticle) return;

    const UnitManager::Units units = UnitManager::Instance().FindHitBoxTargets(UseParticle->Collider);
    for (BaseUnit* unit : units) {
        // The damage is worked out per unit because it depends on the unit's type.
        Strike(*unit, data.Damage(data.IsUsingSkill, unit->UnitType()), data.IsAutoSkill, data.IsUsingSkill, row);
    }
    // Once per interval, however many units were hit.
    if (!units.empty()) PlaySound(row.HitSound);
}

void Firegun::PutOut() const {
    // `UseParticle` stays set, so stopping twice does no more than stopping once.
    if (UseParticle) UseParticle->Stop();
}

void Firegun::CoolMuzzles() const {
    SetHeat(NormalMuzzle, 0);
    SetHeat(SkillMuzzle, 0);
}

void Firegun::Fields(FieldList& fields) {
    BaseBoxWeaponGun::Fields(fields);
    fields("NormalMuzzle", NormalMuzzle);
    fields("SkillMuzzle", SkillMuzzle);
}

}  // namespace Weapon::Box::Firegun
