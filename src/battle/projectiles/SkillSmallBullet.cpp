/*
 * Tosses a bomblet and bursts it on the first update that finds it rolling. OnPlay must set the
 * weapon and the share of damage before updates start, since OnHIT reads both. The burst shows its
 * effect, plays its sound and hurts the enemies in the weapon's normal splash range, then the
 * bomblet ends.
 */
#include "battle/projectiles/SkillSmallBullet.h"

#include "battle/effects/EffectObject.h"
#include "battle/field/UnitManager.h"
#include "framework/sound/GameSoundManager.h"
#include "player/stats/IWeaponData.h"
#include "player/stats/StatMath.h"
#include "units/base/BaseUnit.h"

namespace {

const RegisterComponent<SkillSmallBullet> SkillSmallBulletType("SkillSmallBullet");

}  // namespace

void SkillSmallBullet::OnPlay(Vec2 dir, Vec2 startPos, std::shared_ptr<IWeaponData> weapon, float bottomY, int attP) {
    GetNode().SetPosition(startPos);
    _weapon = std::move(weapon);
    _attP = attP;
    Toss(dir.x, bottomY);
}

void SkillSmallBullet::UpdateObject() {
    if (!isRolling) {
        Fly();
        return Spin();
    }
    Roll();
    OnHIT();
    End();
}

void SkillSmallBullet::OnHIT() {
    const Vec2 position = GetNode().Position();
    // The check comes before the suffix is added, or a weapon without an effect would ask for one
    // named just "_Small".
    if (const std::string& effect = _weapon->HitEffect(false); !effect.empty()) {
        EffectObject::Show(effect + "_Small", position, eAssetBundlePathType::Common, _weapon->AddSplitRange(false));
    }
    GameSoundManager::Instance().Play2D(_weapon->HitSound(false));

    for (BaseUnit* enemy : UnitManager::Instance().FindRangeEnemys(position, _weapon->SplitRange(false))) {
        // An `_attP` of 3000 deals 30 percent of the weapon's normal damage.
        const float damage = _weapon->Damage(false, enemy->UnitType()) * PerMyriad(_attP);
        enemy->OnTakeDamage(nullptr, position, damage, false, false, _weapon.get());
    }
}
