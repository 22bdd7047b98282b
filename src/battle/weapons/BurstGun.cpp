/*
 * Runs the burst cycle of a gun. An update counts down to the next shot and starts the clip, and
 * the clip's event calls `OnFire`, which picks the bullet. A skill freezes this cycle until
 * `StartSkillBurst` begins the skill's own phase.
 */
#include "battle/weapons/BurstGun.h"

#include "battle/projectiles/Bullet.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "player/stats/WeaponData.h"

namespace Weapon::Box::Gun {

namespace {

/// Seconds. Without it, rounding in the sum of the intervals would give some bursts a shot too many.
constexpr float DurationTolerance = 1e-4f;

}  // namespace

void BurstGun::Init(std::shared_ptr<::WeaponData> weaponData) {
    BaseBoxWeaponGun::Init(std::move(weaponData));
    Bullet::Prepare(*_normalBullet, PreparedShots);
    Bullet::Prepare(*_skillBullet, PreparedShots);
}

void BurstGun::OnUpdate() {
    ChooseTarget();
    BaseBoxWeaponGun::OnUpdate();

    if (Rest() && HasTarget()) {
        IsUseSkill = false;
        StartPhase(false);
        ShowEffects(false);
    } else if (Duration > 0) {
        HitTime -= Time::Delta();
        if (HitTime > 0) return;

        // A shot that `TakeAim` refuses still uses up its interval, so the burst keeps its length.
        if (TakeAim()) PlayAnim(MaxHitTime);
        HitTime = MaxHitTime;
        Duration -= MaxHitTime;
        if (Duration > DurationTolerance) return;
        Duration = 0;
        Cooltime = MaxCooltime;
    }
}

void BurstGun::OnFire() {
    if (IsUseSkill) {
        Shoot(*_skillBullet, _WeaponData->ArrowCount_02());
    } else {
        Shoot(*_normalBullet, _WeaponData->ArrowCount_01());
    }
    PlayShotSound();
    // Cleared only after the shot, so a clip started during the skill still fires the skill's
    // bullet if the record has left it meanwhile.
    if (!_WeaponData->IsUsingSkill) IsUseSkill = false;
}

void BurstGun::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    BaseBoxWeaponGun::OnSkill(isAutoSkill, isCallbackTarget);
    IsUseSkill = true;
    // With a phase nominally running, `Rest` starts no regular burst, and no shot falls due during
    // the opening turn.
    HitTime = Duration = Never;
    ShowEffects(true);
    // Halts a clip in progress, so its event cannot fire early. `PlayAnim` sets the speed again.
    SetAnimSpeed(0);
}

void BurstGun::StartSkillBurst() {
    StartPhase(true);
    PlayAnim(MaxHitTime);
}

void BurstGun::ShowEffects(bool isSkill) const {
    if (_NormalEffect) _NormalEffect->SetActive(!isSkill);
    if (_SkillEffect) _SkillEffect->SetActive(isSkill);
}

void BurstGun::Fields(FieldList& fields) {
    BaseBoxWeaponGun::Fields(fields);
    fields.Required("NormalBullet", _normalBullet);
    fields.Required("SkillBullet", _skillBullet);
    fields.Optional("NormalEffect", _NormalEffect);
    fields.Optional("SkillEffect", _SkillEffect);
}

}  // namespace Weapon::Box::Gun
