/*
 * Gives box weapons their shared skill state, phase timers, strikes and looks. OnSkill marks the
 * weapon data as using its skill and changes the look, and EndSkill reverts both. CheckSkillEnd
 * reports the end to observers separately, once the skill is no longer in use. StartPhase loads
 * the timers for a normal or a skill phase, and Rest tells when that phase is over.
 */
#include "battle/weapons/BaseBoxWeapon.h"

#include "battle/effects/EffectObject.h"
#include "battle/flow/PlayManager.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/events/ObserverManager.h"
#include "framework/sound/GameSoundManager.h"
#include "player/stats/WeaponData.h"
#include "units/base/BaseUnit.h"

namespace Weapon::Box {

namespace {

constexpr float OrdersPerUnit = 30;  // of height

}  // namespace

void BaseBoxWeapon::Init() {
    // The first part's material stands for all of them: SetSkillLook puts it on every part when a
    // skill ends, so Init must run before that.
    if (!Parts.empty()) DefaultMaterial = Parts.front()->Tint;
}

void BaseBoxWeapon::OnStartGame() {
    // A weapon at height 2.5 is raised by 75 orders. The raise is added to the present order, so a
    // second call would add it again.
    const int raise = FloorToInt(GetNode().Position().y * OrdersPerUnit);
    for (const auto& part : Parts) part->SortingOrder += raise;
}

void BaseBoxWeapon::EndGame() {
    SetSkillLook(false);
}

void BaseBoxWeapon::SetSkillTfs(Node* start, Node* end) {
    SkillStartTf = start;
    SkillEndTf = end;
}

void BaseBoxWeapon::OnSkill(bool isAutoSkill, bool isCallbackTarget) {
    _IsCallback = isCallbackTarget;
    // Only the weapon chosen for the callback announces the skill, and the same flag later lets it
    // announce the end.
    if (_IsCallback) Announce(true);
    SetSkillLook(true);
    _WeaponData->IsUsingSkill = true;
    _WeaponData->IsAutoSkill = isAutoSkill;
}

void BaseBoxWeapon::EndSkill() {
    _WeaponData->IsUsingSkill = false;
    _WeaponData->IsAutoSkill = false;
    SetSkillLook(false);
}

void BaseBoxWeapon::CheckSkillEnd() {
    // Waits for this weapon and for any use that PlayManager still reports under the same TID.
    // Clearing the flag then makes the end go out once.
    if (!_IsCallback || _WeaponData->IsUsingSkill || PlayManager::Instance().OnUsingSkills(_WeaponData->TID())) return;
    _IsCallback = false;
    Announce(false);
}

void BaseBoxWeapon::StartPhase(bool isSkill) {
    const ::WeaponData& data = *_WeaponData;
    Duration = isSkill ? data.AttackCount_02() : data.AttackCount_01();
    MaxCooltime = isSkill ? data.Cooltime_02() : data.Cooltime_01();
    // An attack speed of 4 gives 0.25 seconds between hits.
    MaxHitTime = 1 / (isSkill ? data.AttackSpeed_02() : data.AttackSpeed_01());
    Cooltime = 0;
    HitTime = 0;
}

bool BaseBoxWeapon::Rest() {
    if (Cooltime > 0) Cooltime -= Time::Delta();
    // Only `Cooltime` runs down here; lowering `Duration` is left to the caller. Right after
    // StartPhase the cooldown is 0, so a positive `Duration` alone keeps this false.
    return Cooltime <= 0 && Duration <= 0;
}

const SkillTableData& BaseBoxWeapon::SkillRow(bool isSkill) const {
    // A weapon without a second skill row falls back to the first, even during a skill.
    return isSkill && _WeaponData->Skill_02 ? *_WeaponData->Skill_02 : *_WeaponData->Skill_01;
}

void BaseBoxWeapon::Strike(BaseUnit& unit, float damage, bool isAutoSkill, bool isSkill,
                           const SkillTableData& effectRow) const {
    // The damage is dealt from the weapon's position, while the effect appears on the unit.
    unit.OnTakeDamage(nullptr, GetNode().Position(), damage, isAutoSkill, isSkill, _WeaponData.get());
    EffectObject::Show(effectRow.HitEffect, unit.Pos(), eAssetBundlePathType::InGame);
}

void BaseBoxWeapon::PlaySound(std::string_view name) {
    GameSoundManager::Instance().Play2D(name);
}

void BaseBoxWeapon::SetSkillLook(bool isSkill) const {
    for (const auto& part : Parts) part->Tint = isSkill ? SkillMaterial : DefaultMaterial;
    _skillAura->SetActive(isSkill);
}

void BaseBoxWeapon::Announce(bool isActive) const {
    ObserverManager::Instance().OnEvent<eObserverType::Update_SKILL>(_WeaponData->TID(), _WeaponData->EnergyCost(),
                                                                     isActive);
}

void BaseBoxWeapon::Fields(FieldList& fields) {
    BaseWeapon::Fields(fields);
    fields("SkillMaterial", SkillMaterial);
    fields("SkillAura", _skillAura);
    fields("Parts", Parts);
}

}  // namespace Weapon::Box
