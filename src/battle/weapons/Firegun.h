#pragma once

#include "battle/weapons/BaseBoxWeaponGun.h"

class ParticleEffector;

namespace Weapon::Box::Firegun {

/// The flamethrower. A phase is a flame that hurts everything inside it at each interval; the skill has a greater flame
/// of its own. The muzzle heats up while it burns and cools during the pause.
class Firegun final : public Gun::BaseBoxWeaponGun {
public:
    using BaseBoxWeaponGun::Init;

    /// Takes the flames that its skill rows name from the pools, unless it has them.
    void Init(std::shared_ptr<::WeaponData> weaponData) override;
    void OnStartGame() override;
    /// Lights the regular flame.
    void OnFire() override;
    void EndGame() override;
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;
    void OnUpdate() override;

    void Fields(FieldList& fields) override;

private:
    TargetHandle<ParticleEffector>& Flame(bool isSkill) { return isSkill ? SkillParticle : DefaultParticle; }
    void LoadFlame(bool isSkill);
    void SizeFlame(bool isSkill);
    void Light(bool isSkill);
    void RunPhase();
    void Scorch();
    void PutOut() const;
    void CoolMuzzles() const;

    TargetHandle<ParticleEffector> DefaultParticle, SkillParticle;
    Handle<SpriteRenderer> NormalMuzzle, SkillMuzzle;
    float MaxDuration = 0;  // seconds of this phase
    TargetHandle<ParticleEffector> UseParticle;
    Handle<SpriteRenderer> UseMuzzle;
};

}  // namespace Weapon::Box::Firegun
