/*
 * Fires guns from their muzzles, with barrels that take turns on the double gun. PlayAnim picks
 * the barrel and keeps it in _ShotNum, and OnFire shoots from the muzzle of the same index, so
 * PlayAnim has to come before the shot it belongs to.
 */
#include "battle/weapons/PlayerGuns.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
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
    if (_Anims.empty() || _StartPosArr.size() != _Anims.size()) {
        Log::Error("{}: a gun of {} barrels has {} muzzles", GetNode().FullPath(), _Anims.size(), _StartPosArr.size());
    }
}

void PlayerDoublegun::OnFire() {
    // A gun whose barrels and muzzles do not pair up still fires, from its own muzzle.
    FireFrom(_ShotNum < _StartPosArr.size() && _StartPosArr[_ShotNum] ? *_StartPosArr[_ShotNum] : StartPos());
}

void PlayerDoublegun::PlayAnim(float speed) {
    if (!Player()) return;
    if (_Anims.empty()) return BasePlayerGun::PlayAnim(speed);
    // Wraps the attack count around the barrels: with two of them, 5 gives barrel 1 and 6 gives
    // barrel 0. The return above keeps the divisor from being zero.
    _ShotNum = static_cast<size_t>(FloorToInt(Player()->Info->AttCount)) % _Anims.size();
    TriggerFire(*_Anims[_ShotNum], speed);
}

void PlayerDoublegun::Fields(FieldList& fields) {
    BasePlayerGun::Fields(fields);
    fields("Anims", _Anims);
    fields("StartPosArr", _StartPosArr);
}

}  // namespace Weapon::Player::Gun
