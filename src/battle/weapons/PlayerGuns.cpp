#include "battle/weapons/PlayerGuns.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "units/survivors/SurvivorLeader.h"

namespace Weapon::Player::Gun {
namespace {

const RegisterComponent<Playergun> PlayergunType("Playergun");
const RegisterComponent<PlayerDoublegun> PlayerDoublegunType("PlayerDoublegun");

}  // namespace

void PlayerDoublegun::Init(std::shared_ptr<UserGunData> gunData) {
    BasePlayerGun::Init(std::move(gunData));
    for (const auto& anim : _Anims) SetFireAniEvent(anim);
}

void PlayerDoublegun::PlayAnim(float speed) {
    if (!Player()) return;
    _ShotNum = static_cast<size_t>(FloorToInt(Player()->Info->AttCount)) % _Anims.size();
    TriggerFire(*_Anims[_ShotNum], speed);
}

void PlayerDoublegun::Fields(FieldList& fields) {
    BasePlayerGun::Fields(fields);
    fields("Anims", _Anims);
    fields("StartPosArr", _StartPosArr);
}

}  // namespace Weapon::Player::Gun
