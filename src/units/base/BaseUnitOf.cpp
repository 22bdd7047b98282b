/*
 * Answers questions about a unit from its record, and turns damage into lost health, a stagger or
 * death. Facts that only some records hold are picked at compile time, and the other kinds get 0
 * or false. A hit enters through OnTakeDamage, which lowers the health and then either staggers
 * the survivor or enters DEATH; OnEndDie later hands the unit and its record to the UnitManager.
 * The template bodies live in this source file, so a record class works only if the list at the
 * end names it.
 */
#include <typeinfo>

#include "battle/field/UnitManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "player/stats/IWeaponData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/enemies/BarrackInfo.h"
#include "player/stats/enemies/BossInfo.h"
#include "player/stats/enemies/EnemyInfo.h"
#include "ui/UIManager.h"
#include "units/base/BaseUnit.h"
#include "units/enemies/EnemyKind.h"

namespace {

/// Before the unit's scale. The heap asks this thousands of times a frame, hence no dynamic_cast.
Vec2 ColliderSize(const Collider* collider) {
    if (!collider) return Vec2(1);
    // The comparison is by exact type: a class derived from one of these shapes would match none
    // of them and count as 1 by 1, like a missing collider.
    const std::type_info& type = typeid(*collider);
    if (type == typeid(CapsuleCollider)) return static_cast<const CapsuleCollider*>(collider)->Size();
    if (type == typeid(CircleCollider)) return Vec2(static_cast<const CircleCollider*>(collider)->Radius());
    if (type == typeid(BoxCollider)) return static_cast<const BoxCollider*>(collider)->Size();
    return Vec2(1);
}

/// What a weapon's hit does to a unit that survives it. A knock-back excludes a stun.
void Stagger(BaseUnit& unit, IWeaponData& weapon, bool isSkill) {
    // The distance stays 0 for a unit without the state, which leaves the stun below open to it.
    const float distance = unit.IsCanState(eStateType::KNOCK_BACK) ? weapon.Knockback(isSkill) : 0;
    if (distance > 0) {
        const KnockBack::Data push(distance);
        // A unit already in KNOCK_BACK ignores this request, and it gets no stun either because
        // this branch has been taken.
        unit.ChangeState(eStateType::KNOCK_BACK, &push);
    } else if (unit.IsCanState(eStateType::STURN) && weapon.IsSkillStun(isSkill)) {
        unit.ChangeState(eStateType::STURN);
    }
    // Called after the change of state, so the weapon finds the unit already pushed or stunned.
    weapon.OnHIT(isSkill, unit);
}

}  // namespace

template <class T>
std::string_view BaseUnitOf<T>::TargetTag() const {
    // The view points into the target's own tag string, so it must not be kept longer than that
    // string lives.
    return Info->Target ? Info->Target->Tag() : std::string_view();
}

template <class T>
float BaseUnitOf<T>::CurHp() const {
    return Info->CurHp;
}

template <class T>
int BaseUnitOf<T>::Mass() const {
    // For other records this branch is discarded uncompiled, so they need no Table with a Mass.
    if constexpr (std::derived_from<T, MobileEnemyInfo>) return Info->Table->Mass;
    return 0;
}

template <class T>
float BaseUnitOf<T>::MaxHp() const {
    return Info->MaxHp();
}

template <class T>
int BaseUnitOf<T>::TypeValue() const {
    if constexpr (std::same_as<T, EnemyInfo>) return Info->Table->Type;
    return 0;
}

template <class T>
int BaseUnitOf<T>::Line() const {
    if constexpr (std::same_as<T, EnemyInfo>) return Info->StartLine;
    return 0;
}

template <class T>
bool BaseUnitOf<T>::IsDie() const {
    return Info->CurHp <= 0;
}

template <class T>
bool BaseUnitOf<T>::IsFlight() const {
    if constexpr (std::same_as<T, EnemyInfo>) return Info->IsFlight();
    return false;
}

template <class T>
bool BaseUnitOf<T>::IsBig() const {
    return TypeValue() == EnemyKind::BigElite || TypeValue() == EnemyKind::TentacleEater;
}

template <class T>
int BaseUnitOf<T>::TID() const {
    return GetInfo()->TID;
}

template <class T>
eUnitType BaseUnitOf<T>::UnitType() const {
    return Info->UnitType();
}

template <class T>
bool BaseUnitOf<T>::IsOwnerUnit() const {
    return UnitType() == eUnitType::BOSS || UnitType() == eUnitType::BARRACK;
}

template <class T>
BaseUnit* BaseUnitOf<T>::Target() const {
    return Info->Target;
}

template <class T>
bool BaseUnitOf<T>::IsTarget() const {
    // Target() may still return a unit whose health has run out; this check is the one that rules
    // it out.
    return Info->Target && Info->Target->CurHp() > 0;
}

template <class T>
void BaseUnitOf<T>::OnTakeDamage(BaseUnit*, Vec2, float dam, bool isAutoSkill, bool isSkill, IWeaponData* attWeapon) {
    // Tested before the health is lowered, so the killing blow still shows its number, in full
    // even if it exceeds the health left. Later hits on a corpse show none.
    if (dam != 0 && Info->CurHp > 0 && UnitType() != eUnitType::PLAYER) {
        UIManager::Instance().CreateDamage(Vec3(Pos(), GetNode().Depth()), dam);
    }
    Info->AddHp(-dam);

    // A further hit on a unit in DEATH with no health left takes neither branch, so its kill is
    // not reported again.
    if (Info->CurHp > 0) {
        if (attWeapon) Stagger(*this, *attWeapon, isSkill);
    } else if (CurStateType() != eStateType::DEATH) {
        // The weapon hears of the kill before the change to DEATH, so it still sees the state in
        // which the unit was struck.
        if (attWeapon) attWeapon->OnKill(isSkill, isAutoSkill, *this);
        Info->CurHp = 0;
        ChangeState(eStateType::DEATH);
    }
}

template <class T>
void BaseUnitOf<T>::OnEndDie() {
    UnitManager::Instance().OnDieUnit(*this, *Info);
}

template <class T>
float BaseUnitOf<T>::GetSizeX() const {
    // A box 0.8 wide on a record of size 1.5 gives 1.2. Without a collider the result is 1,
    // whatever the record's size.
    return Collider ? ColliderSize(Collider).x * Info->Size() : 1;
}

template <class T>
float BaseUnitOf<T>::GetSizeY() const {
    return Collider ? ColliderSize(Collider).y * Info->Size() : 1;
}

template <class T>
BaseUnitInfo* BaseUnitOf<T>::GetInfo() const {
    return Info.get();
}

template <class T>
void BaseUnitOf<T>::SetAnimationEvent(eStateType state, std::string_view aniEventName) {
    SetAnimationEvent(state, std::vector{std::string(aniEventName)});
}

template <class T>
void BaseUnitOf<T>::SetAnimationEvent(eStateType state, std::vector<std::string> aniEventNames) {
    if (const AnimationClip* clip = GetAnimClip(state)) {
        _Anim->RenameEvents(*clip, std::move(aniEventNames));
    } else {
        Log::Error("animation clip event null {}", EnumName(state));
    }
}

template class BaseUnitOf<EnemyInfo>;
template class BaseUnitOf<BossInfo>;
template class BaseUnitOf<BarrackInfo>;
template class BaseUnitOf<PlayerCarInfo>;
template class BaseUnitOf<PlayerUnitInfo>;
