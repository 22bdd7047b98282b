/*
 * Turns enemy hits into lost HP. A plain hit goes to the box nearest to it or to the top, and a
 * blast to everything within its radius. The top loses HP through the base handling, while a box
 * keeps its own HP, may throw damage back at the attacker, and breaks off at zero. That reflected
 * damage can end the battle in the middle of a hit, so the list of boxes is checked again after
 * it.
 */
#include <ranges>

#include "battle/effects/EffectObject.h"
#include "battle/weapons/BaseWeapon.h"
#include "framework/events/ObserverManager.h"
#include "framework/sound/GameSoundManager.h"
#include "player/stats/StatMath.h"
#include "ui/UIManager.h"
#include "units/car/BoxObject.h"
#include "units/car/CarObject.h"
#include "units/car/PlayerCar.h"

namespace {

constexpr std::string_view HitSound = "hit_car";
constexpr std::string_view BreakSound = "box_break";

float LessDefence(float damage, float defence) {
    // Defence never brings a hit below 1: 10 against 4 leaves 6, and 10 against 30 leaves 1.
    return std::max(damage - defence, 1.0f);
}

void ShowWound(const Node& place, float damage) {
    UIManager::Instance().CreateDamage(Vec3(place.Position(), place.Depth()), -damage);
}

float DistanceTo(const CarBoxInfo& box, Vec2 point) {
    return glm::distance(box.BoxObj->GetNode().Position(), point);
}

}  // namespace

void PlayerCar::OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                             IWeaponData* attWeapon) {
    if (_isReleased) return;
    GameSoundManager::Instance().Play2D(HitSound);

    const Blow blow{attacker, hitPosition, dam, isAutoSkill, isSkill, attWeapon};
    const auto nearest =
        std::ranges::min_element(Info->BoxInfos, {}, [&](const auto& box) { return DistanceTo(*box, hitPosition); });
    const float toTop = glm::distance(Info->CarObj->TopTf->Position(), hitPosition);
    // The test for the end comes first, because with no boxes there is nothing to measure. At
    // equal distances the box takes the hit.
    if (nearest == Info->BoxInfos.end() || toTop < DistanceTo(**nearest, hitPosition)) {
        HitTop(blow);
    } else {
        HitBox(*nearest, blow);
    }
}

void PlayerCar::OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float radius, float dam) {
    if (_isReleased) return;
    GameSoundManager::Instance().Play2D(HitSound);

    const Blow blow{attacker, hitPosition, dam};
    // Hits can remove boxes, so the loop walks a copy. It goes from the top down because a break
    // moves the boxes above it one slot lower: those have been measured by then, and the ones
    // still to come stay where they are.
    const CarBoxList boxes = Info->BoxInfos;
    for (const auto& box : boxes | std::views::reverse) {
        if (Carries(box) && DistanceTo(*box, hitPosition) <= radius) HitBox(box, blow);
    }
    if (glm::distance(Info->CarObj->TopTf->Position(), hitPosition) <= radius) HitTop(blow);
}

void PlayerCar::HitTop(const Blow& blow) {
    // The top is covered by the leader's defence, not by one of the car's own.
    const float damage = LessDefence(blow.damage, Info->LeaderUnitInfo->Defence());
    BaseUnitOf::OnTakeDamage(blow.attacker, blow.position, damage, blow.isAutoSkill, blow.isSkill, blow.weapon);
    ShowWound(*Info->CarObj->TopTf, damage);
    if (!IsDie()) CarColor.Start();
}

// The box is taken by value since the caller's pointer may be an element of BoxInfos. Break erases
// that element and still uses the box afterwards, through a reference to this copy.
void PlayerCar::HitBox(std::shared_ptr<CarBoxInfo> box, const Blow& blow) {
    if (!box->IsIgnoreDamage()) {
        const float damage = LessDefence(blow.damage, box->Defence());
        ShowWound(box->BoxObj->GetNode(), damage);
        box->AddHp(-damage);
        Reflect(*box, blow);
        // The reflected damage may have won the battle and emptied the list; the box is then no
        // longer there to break or flash.
        if (!Carries(box)) return;
    }

    if (box->CurHp <= 0) {
        Break(box);
    } else if (HitColor* flash = FlashOf(*box)) {
        flash->Start();
    }
}

void PlayerCar::Reflect(const CarBoxInfo& box, const Blow& blow) {
    if (box.ReflectionValue() <= 0) return;
    // No fault: a beam has no attacker, and a lob can outlive its thrower.
    if (!blow.attacker) return Log::Debug("반사 데미지가 존재하지만 공격자가 존재하지 않음");

    // Read before the hit, so that the effect doesn't depend on the attacker after it may have
    // died.
    const Vec2 position = blow.attacker->Pos();
    // The amount comes from the box's weapon and not from the blow: a ReflectionValue of 1500 is
    // 15 percent, so a weapon damage of 200 throws back 30.
    const float damage = box.SelectWeapon->Damage(false, blow.attacker->UnitType()) * PerMyriad(box.ReflectionValue());
    blow.attacker->OnTakeDamage(this, position, damage, blow.isAutoSkill, blow.isSkill, nullptr);
    EffectObject::Show("Reflection", position, eAssetBundlePathType::InGame);
}

void PlayerCar::Break(const std::shared_ptr<CarBoxInfo>& box) {
    KnockOff(*box, true);
    GameSoundManager::Instance().Play2D(BreakSound);
    EffectObject::Show("Car_Hit", box->BoxObj->GetNode().Position(), eAssetBundlePathType::Common);
    if (HitColor* flash = FlashOf(*box)) flash->Reset();
    // Erased before the weapon is looked at, so that only the remaining boxes count. If two boxes
    // carry the same weapon, the first break leaves its skill active and the second turns it off.
    std::erase(Info->BoxInfos, box);

    if (const auto& weapon = box->SelectWeapon) {
        const bool isEmptyWeapons = std::ranges::none_of(Info->BoxInfos, [&](const auto& other) {
            return other->SelectWeapon && other->SelectWeapon->TID() == weapon->TID();
        });
        if (weapon->WeaponObj) weapon->WeaponObj->OnDestroyBox(isEmptyWeapons);
        if (isEmptyWeapons) ObserverManager::Instance().OnEvent<eObserverType::Active_SKILL>(weapon->TID(), false);
    }

    box->Release(false);
    // Closes the gap, and lets the roof and the leader drop by the height of one box.
    RefreshResources(true);
}
