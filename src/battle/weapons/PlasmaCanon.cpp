/*
 * Runs a gun with a regular mode and a skill mode, which share Duration, Cooltime and one gauge.
 * In regular mode OnUpdate starts a phase once the weapon is rested and has a target, RunPhase
 * replays the animation, and OnFire shoots and drains the gauge. A skill sets IsUseSkill, which
 * turns OnFire over to ChargeBall while DoSkillGauge pulses the gauge.
 */
#include "battle/weapons/PlasmaCanon.h"

#include "battle/effects/BaseSkillObject.h"
#include "battle/flow/PlayManager.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/PlasmaBullet.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "framework/pool/PoolManager.h"
#include "player/stats/WeaponData.h"
#include "tables/TableManager.h"

namespace Weapon::Box::PlasmaCanon {

namespace {

const RegisterComponent<PlasmaCanon> PlasmaCanonType("PlasmaCanon");

constexpr Vec2 FullGauge{1, 1};
constexpr Vec2 EmptyGauge{0, 1};
constexpr float DrainTime = 0.15f;     // seconds, after a shot
constexpr float PulseFillTime = 0.1f;  // of the second that a pulse takes

}  // namespace

void PlasmaCanon::Init(std::shared_ptr<::WeaponData> weaponData) {
    BaseBoxWeaponGun::Init(std::move(weaponData));
    Bullet::Prepare(*_bullet, PreparedShots);
}

void PlasmaCanon::OnUpdate() {
    ChooseTarget();
    BaseBoxWeaponGun::OnUpdate();

    const bool isPausing = Cooltime > 0;
    const bool isReady = Rest();
    // Shows the share of the pause that has passed: with 0.5 left of 2 seconds the gauge stands at
    // 0.75.
    if (isPausing) _gaugeTf->SetLocalScale({Clamp01(1 - Cooltime / MaxCooltime), 1});

    if (isReady && HasTarget()) {
        IsUseSkill = false;
        StartPhase(false);
    } else if (Duration > 0) {
        RunPhase();
    }
}

void PlasmaCanon::RunPhase() {
    Duration -= Time::Delta();
    // The skill's animation is triggered once, by SkillStartRot, so only regular phases replay
    // theirs here.
    if (!IsUseSkill) {
        HitTime -= Time::Delta();
        if (HitTime <= 0) {
            PlayAnim(MaxHitTime);
            HitTime = MaxHitTime;
        }
    }
    if (Duration > 0) return;
    Cooltime = MaxCooltime;
    if (IsUseSkill) Trigger("Idle", 1);
}

void PlasmaCanon::OnFire() {
    if (IsUseSkill) {
        if (IsCallback()) ChargeBall();
        return;
    }
    ShootStraight(*_bullet, _WeaponData->ArrowCount_01(), false);
    PlayShotSound();
    Tween::Scale(*_gaugeTf, EmptyGauge, DrainTime);
}

// Chooses the ball by the number of cannons: three standing take the row named by PlasmaSkill_03
// and pass 2 to SetDirection, while an auto skill counts as one cannon. Skill_02 is replaced
// before the ball is requested, so _WeaponData already holds the chosen row when launch hands it
// over.
void PlasmaCanon::ChargeBall() {
    const int standing = PlayManager::Instance().GetSamWeaponCount(_WeaponData->TID());
    if (standing < 1) return;
    const int cannons = _isAutoSkill ? 1 : standing;

    TableManager& tables = TableManager::Instance();
    const auto* row = tables.GetTable<SkillTableData>(tables.GetValueInt(fmt::format("PlasmaSkill_0{}", cannons)));
    if (!row) return;
    _WeaponData->Skill_02 = row;
    PlaySound(row->Sound_01);

    const auto launch = [this, cannons](PlasmaBullet* ball) {
        _skillBullet = ball;
        if (ball) ball->SetDirection({1, 0}, _WeaponData, cannons - 1);
    };
    PoolManager::Instance().AsyncCreateObject<PlasmaBullet>(*this, BaseSkillObject::Folder, row->Prefab,
                                                            eAssetBundlePathType::Common, launch);
}

void PlasmaCanon::OnDestroyBox(bool isEmptyWeapons) {
    // Ends a ball that is still charging; one that has been shot is left alone.
    if (IsUseSkill && isEmptyWeapons && IsCallback() && _skillBullet && !_skillBullet->IsShot()) _skillBullet->End();
}

void PlasmaCanon::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    BaseBoxWeaponGun::OnSkill(isAutoSkill, isCallbackTarget);
    _isAutoSkill = isAutoSkill;
    IsUseSkill = true;
    // Holds the countdown open while the barrel turns; SkillStartRot begins the phase afterwards.
    HitTime = Duration = Never;
    // With no pause running, OnUpdate does not rescale the gauge against the pulses.
    Cooltime = 0;
    _doSkillGaugeCount = ToInt(_MaxDuration);
    _gaugeTf->SetLocalScale(FullGauge);
    DoSkillGauge();
    SetAnimSpeed(0);
}

void PlasmaCanon::SkillStartRot() {
    BaseBoxWeaponGun::SkillStartRot();
    if (_IsMovingToStart) return;
    StartPhase(true);
    PlayAnim(MaxHitTime);
}

void PlasmaCanon::PlayAnim(float speed) {
    if (IsUseSkill) {
        Trigger("Skill", speed);
    } else {
        BaseBoxWeaponGun::PlayAnim(speed);
    }
}

// Each pulse starts the next when it completes, until the count runs out. One takes 0.1 + 0.9 = 1
// second, so a count of 5 lasts five seconds. KillAll first stops tweens that still scale the
// gauge, such as the drain after a shot.
void PlasmaCanon::DoSkillGauge() {
    if (_doSkillGaugeCount <= 0) return;
    --_doSkillGaugeCount;
    Tween::KillAll(*_gaugeTf);
    Tween::Sequence(*_gaugeTf)
        .Append(Tween::Scale(*_gaugeTf, FullGauge, PulseFillTime))
        .Append(Tween::Scale(*_gaugeTf, EmptyGauge, 1 - PulseFillTime))
        .OnComplete(*this, [this] { DoSkillGauge(); });
}

void PlasmaCanon::Fields(FieldList& fields) {
    BaseBoxWeaponGun::Fields(fields);
    fields.Required("Bullet", _bullet);
    fields("GaugeTf", _gaugeTf);
}

}  // namespace Weapon::Box::PlasmaCanon
