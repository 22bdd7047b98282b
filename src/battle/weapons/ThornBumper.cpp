/*
 * Strikes as other melee weapons do in regular phases, and in a skill strikes a second area
 * whenever OnFire is called. OnSkill puts the interval hits out of reach, opens the second area
 * and may shield the box, and OnSkillEnded closes the area again. Both kinds of blow end in Hit.
 */
#include "battle/weapons/ThornBumper.h"

#include "battle/effects/EffectObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "framework/pool/PoolManager.h"
#include "player/stats/PlayerCarInfo.h"
#include "units/base/BaseUnit.h"
#include "units/car/BoxObject.h"

namespace Weapon::Box::MeleeBumper {

namespace {

const RegisterComponent<ThornBumper> ThornBumperType("ThornBumper");

constexpr float ShieldTime = 3;  // seconds

}  // namespace

void ThornBumper::Init(std::shared_ptr<::WeaponData> weaponData) {
    MeleeWeapon::Init(std::move(weaponData));
    _skillHitBox->SetEnabled(false);
}

void ThornBumper::OnFire() {
    // In a skill one call is one blow at everything in the wider area, and the sound is played
    // only if something was there.
    if (!_WeaponData->IsUsingSkill) return MeleeWeapon::OnFire();

    const UnitManager::Units units = UnitManager::Instance().FindHitBoxTargets(_skillHitBox);
    for (BaseUnit* unit : units) Hit(*unit);
    if (!units.empty()) PlaySound(SkillRow(true).Sound_01);
}

// The skill's blows are as hard as regular ones; only their knock-back is the skill's.
void ThornBumper::Hit(BaseUnit& unit) {
    const ::WeaponData& data = *_WeaponData;
    Strike(unit, data.Damage(false, unit.UnitType()), data.IsAutoSkill, data.IsUsingSkill, SkillRow(data.IsUsingSkill));
}

void ThornBumper::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    MeleeWeapon::OnSkill(isAutoSkill, isCallbackTarget);
    // HitArea reloads HitTime from this, so the interval is put out of reach as well as the
    // countdown that MeleeWeapon::OnSkill has set.
    MaxHitTime = Never;
    _skillHitBox->SetEnabled(true);
    if (_WeaponData->GetEnhanceValue(eWeaponEnhanceType::USE_SKILL_INVINCIBILITY_3s) > 0) ShieldBox();
    PlayAnim(1);
}

void ThornBumper::OnSkillEnded() {
    _skillHitBox->SetEnabled(false);
}

// Looks the box up by the weapon's BoxNumber, and does nothing if none matches. The invincibility
// is set before the box's object is checked, so it holds even when there is no object to show the
// effect on.
void ThornBumper::ShieldBox() const {
    const CarBoxList& boxes = PlayManager::Instance().PlayerInfo->BoxInfos;
    const auto box = std::ranges::find(boxes, _WeaponData->BoxNumber, &CarBoxInfo::BoxNum);
    if (box == boxes.end()) return;

    _WeaponData->InvincibilityTime = ShieldTime;
    BoxObject* boxObject = (*box)->BoxObj;
    if (!boxObject) return;
    PoolManager::Instance().AsyncCreateObject<EffectObject>(*boxObject, EffectObject::Folder, "BasicZoneWallBlue",
                                                            eAssetBundlePathType::InGame,
                                                            [boxObject](EffectObject* effect) {
                                                                // The request can come back without an effect; the
                                                                // invincibility does not depend on it.
                                                                if (effect)
                                                                    effect->OnPlay(boxObject->GetNode(), ShieldTime);
                                                            });
}

void ThornBumper::Fields(FieldList& fields) {
    MeleeWeapon::Fields(fields);
    fields("SkillHitBox", _skillHitBox);
}

}  // namespace Weapon::Box::MeleeBumper
