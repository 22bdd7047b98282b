/*
 * Runs a unit that stands: idling, waiting out a cooldown, striking, firing a volley or blowing
 * up. All but the bomb call the leg logic of the base class first in their own Enter, Update and
 * Exit, and must keep doing so for the legs to follow a shove and come to rest. Idle leads to an
 * attack, a walk or a climb; a melee blow leads to the delay, and the delay back to the blow,
 * until the unit is pushed out of range and idles again.
 */
#include "units/enemies/StandStates.h"

#include "battle/effects/EffectObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/time/Time.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "units/car/PlayerCar.h"
#include "units/enemies/Approach.h"
#include "units/enemies/WalkStates.h"

namespace {

constexpr int LegLayer = 1;
constexpr float LegWeight = 0.9f;
constexpr float MinShove = 0.01f;     // world units between two samples
constexpr float LookInterval = 0.1f;  // seconds
constexpr float RangeSlack = 0.2f;    // how far beyond its range an attacker may be jostled before it gives up
constexpr Vec2 PressDown{0, -5};

// The slack keeps a jostled unit from flickering between states: with a range of 1 it gives up
// only beyond 1.2.
bool IsPushedOutOfRange(const BaseUnit& unit) {
    return DistanceToTarget(unit) > unit.AttRange() + RangeSlack;
}

void PressToGround(Body& body) {
    if (body.Type() == BodyType::Dynamic) body.SetVelocity(PressDown);
}

void ComeToRest(Body& body) {
    body.SetMass(1);
    body.SetVelocity({0, 0});
}

}  // namespace

void EnemyMoveLegState::Enter(const IStateData*) {
    _previousX = Owner().Pos().x;
    Owner().PlayAnim(StateType());
}

void EnemyMoveLegState::Update() {
    _aniTime -= Time::Delta();
    if (_aniTime > 0) return;

    const float x = Owner().Pos().x;
    // The old sample is kept here, so slow drift adds up: at 0.004 a frame, the third frame sees
    // 0.012 and moves the legs. The timer stays run out meanwhile, so the position is checked
    // every frame.
    if (std::abs(x - _previousX) <= MinShove) return SetLegs(0);

    _aniTime = Owner().GetAnimTime(eStateType::MOVE);
    // Enemies advance to the left, so a growing x means that the unit is being shoved backwards.
    // The timer now lets one walk clip pass before the next sample.
    SetLegs(x > _previousX ? -1 : 1);
    _previousX = x;
}

void EnemyMoveLegState::Exit() {
    SetLegs(0);
}

void EnemyMoveLegState::SetLegs(int direction) {
    Animator* animator = Owner().Anim();
    // Without an animator the direction is not recorded, so the same request is tried again later.
    if (direction == _legDirection || !animator) return;
    _legDirection = direction;
    animator->SetFloat("speed", static_cast<float>(direction));
    animator->SetLayerWeight(LegLayer, direction == 0 ? 0 : LegWeight);
}

void EnemyIdleState::Enter(const IStateData* data) {
    EnemyMoveLegState::Enter(data);
    _delay = LookInterval;
}

void EnemyIdleState::Update() {
    EnemyMoveLegState::Update();
    EnemyUnit& owner = Owner();
    // Tested every frame, ahead of the timer, so an attack never waits for the next look around.
    if (owner.Info->AttDelay <= 0 && HasTargetInRange(owner)) return owner.ChangeState(eStateType::ATTACK);

    _delay -= Time::Delta();
    if (_delay > 0) return;
    _delay = LookInterval;

    const auto ahead = FindUnitsAhead(owner);
    if (ahead.empty()) return owner.ChangeState(eStateType::MOVE);
    // Somebody is ahead. A unit that cannot climb now simply stays in the queue until a later look
    // finds the way free.
    if (!owner.IsCanState(eStateType::JUMP) || !IsJumpByState(owner)) return;
    for (const BaseUnit* unit : ahead) {
        if (IsJumpByState(*unit)) return ClimbOnto(owner, *unit);
    }
}

void EnemyIdleState::Exit() {
    EnemyMoveLegState::Exit();
    Owner().RD->SetMass(1);
}

void AttackDelayState::Enter(const IStateData* data) {
    EnemyMoveLegState::Enter(data);
    PressToGround(*Owner().RD);
}

void AttackDelayState::Update() {
    EnemyMoveLegState::Update();
    if (IsPushedOutOfRange(Owner())) {
        Owner().ChangeState(eStateType::IDLE);
    } else if (Owner().Info->AttDelay <= 0) {
        Owner().ChangeState(eStateType::ATTACK);
    }
}

void AttackDelayState::Exit() {
    EnemyMoveLegState::Exit();
    if (Owner().RD->Type() == BodyType::Dynamic) ComeToRest(*Owner().RD);
}

void EnemyAttackState::Enter(const IStateData* data) {
    EnemyMoveLegState::Enter(data);
    Owner().Info->Attack();
    // The blow falls at half the clip: a clip of 0.8 seconds strikes after 0.4.
    _attTime = Owner().GetAnimTime(eStateType::ATTACK) / 2;
    _hasStruck = false;
    PressToGround(*Owner().RD);
}

void EnemyAttackState::Update() {
    EnemyMoveLegState::Update();
    EnemyUnit& owner = Owner();
    if (IsPushedOutOfRange(owner)) return owner.ChangeState(eStateType::IDLE);
    // Between the range and the range plus slack the unit steps back towards its target while the
    // attack goes on.
    if (DistanceToTarget(owner) > owner.AttRange()) SetX(owner, StepTowardsTarget(owner));

    _attTime -= Time::Delta();
    // The strike comes before the check for the end of the clip, so a long frame that passes both
    // moments still lands the blow.
    if (_attTime <= 0 && !_hasStruck) Strike();
    if (owner.IsDoneAnimation()) owner.ChangeState(eStateType::ATTACK_DELAY);
}

void EnemyAttackState::Exit() {
    EnemyMoveLegState::Exit();
    ComeToRest(*Owner().RD);
}

void EnemyAttackState::Strike() {
    // Set before anything else, so an attack without a target also counts as spent and is not
    // retried in the next frame.
    _hasStruck = true;
    EnemyUnit& owner = Owner();
    const SkillTableData& skill = *owner.Info->Skill;
    GameSoundManager::Instance().Play2D(skill.Sound_01);

    BaseUnit* target = owner.Target();
    if (!target) return;
    GameSoundManager::Instance().Play2D(skill.HitEffect);
    target->OnTakeDamage(&owner, owner.Pos(), owner.Info->Damage(), false, false, nullptr);
}

void LongAttackState::Enter(const IStateData* data) {
    EnemyMoveLegState::Enter(data);
    _volley.Begin(Owner());
    Owner().RD->SetVelocity({0, 0});
}

void LongAttackState::Update() {
    EnemyMoveLegState::Update();
    _volley.Update(Owner());
}

// Everything happens in the first update after the state is entered. Only a PlayerCar is hurt, by
// a blast around the bomber's own position; with another target or none, the bomber still shows
// the effect and dies.
void BombState::Update() {
    EnemyUnit& owner = Owner();
    const SkillTableData& skill = *owner.Info->Skill;
    const Vec2 pos = owner.Pos();
    EffectObject::Show(skill.HitEffect, pos, eAssetBundlePathType::InGame);

    if (auto* car = dynamic_cast<PlayerCar*>(owner.Target())) {
        const float radius = static_cast<float>(skill.Split_Range) * Utility::Cal_10000;
        car->OnTakeDamage(&owner, pos, radius, owner.Info->Damage());
    }
    // Health is emptied by hand, because the bomber goes to DEATH directly and not through damage.
    owner.Info->CurHp = 0;
    owner.ChangeState(eStateType::DEATH);
}
