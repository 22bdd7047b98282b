/*
 * Counts down the attacks of a volley and ends it by changing the owner's state.
 */
#include "units/enemies/Volley.h"

#include "engine/time/Time.h"
#include "units/enemies/Approach.h"
#include "units/enemies/EnemyUnit.h"

void Volley::Begin(EnemyUnit& owner) {
    EnemyInfo& info = *owner.Info;
    info.Attack();
    info.CurAttackCount = info.AttackCount_01();
    // An attack speed of 2 gives 0.5 seconds between attacks.
    _hitTime = _maxHitTime = 1 / info.AttackSpeed_01();
}

void Volley::Update(EnemyUnit& owner) {
    if (!HasTargetInRange(owner)) return owner.ChangeState(eStateType::IDLE);

    _hitTime -= Time::Delta();
    if (_hitTime > 0) return;
    // The first animation counts too: a count of 3 gives two repeats here, and the third expiry
    // leaves.
    if (--owner.Info->CurAttackCount <= 0) return owner.ChangeState(eStateType::ATTACK_DELAY);

    owner.PlayAnim(eStateType::ATTACK, _maxHitTime);
    _hitTime = _maxHitTime;
}
