#pragma once

#include <vector>

#include "battle/weapons/BasePlayerGun.h"

namespace Weapon::Player::Gun {

/// A gun with one muzzle.
class Playergun final : public BasePlayerGun {
public:
    void OnFire() override { FireFrom(StartPos()); }
};

/// A gun whose barrels take turns, each with an animator and a muzzle of its own.
class PlayerDoublegun final : public BasePlayerGun {
public:
    using BasePlayerGun::Init;

    void Init(std::shared_ptr<UserGunData> gunData) override;
    void OnFire() override;
    void PlayAnim(float speed) override;

    void Fields(FieldList& fields) override;

private:
    std::vector<Handle<Animator>> _Anims;
    std::vector<Handle<Node>> _StartPosArr;
    size_t _ShotNum = 0;  // the barrel of the current shot
};

}  // namespace Weapon::Player::Gun
