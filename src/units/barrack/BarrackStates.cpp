/*
 * Drives a barrack through its fight: idle until the target is in reach, a volley, a pause, then
 * idle again, with death as the way out. The states count their times down by the frame's delta
 * and move on through the owner's ChangeState. A volley hands the pause its length and the state
 * that follows it.
 */
#include "units/barrack/BarrackStates.h"

#include "battle/effects/EffectObject.h"
#include "battle/field/UnitManager.h"
#include "engine/time/Time.h"
#include "framework/events/JobManager.h"
#include "framework/sound/GameSoundManager.h"

namespace UnitState::Barrack {

// Requires a DelayData. Its values are copied because the sender may keep it on the stack, as the
// attack state does.
void StayState::Enter(const IStateData* data) {
    const DelayData& wait = *PayloadOf<DelayData>(data);
    Delay = wait.Delay;
    ChangeType = wait.ChangeType;
    Owner().PlayAnim(eStateType::STAY);
}

void StayState::Update() {
    Delay -= Time::Delta();
    if (Delay <= 0) Owner().ChangeState(ChangeType);
}

}  // namespace UnitState::Barrack

namespace UnitState::EnemyOwner {
namespace {

constexpr float DefaultDeathSeconds = 0.5f;  // without a clip
constexpr float ExplosionMoment = 0.65f;     // as a share of the death

}  // namespace

// The reach comes from the first skill, even when the second is the one used next. Without a first
// skill it is 0.
void BarrackIdleState::Enter(const IStateData*) {
    const SkillTableData* skill = Owner().Info->Skill_01;
    _AttackDistance = skill ? static_cast<float>(skill->Attack_Range) : 0;
    Owner().PlayAnim(eStateType::IDLE);
}

void BarrackIdleState::Update() {
    BarrackUnit& barrack = Owner();
    // Only the horizontal distance counts; a difference in height is ignored.
    if (!barrack.IsTarget() || std::abs(barrack.Target()->Pos().x - barrack.Pos().x) > _AttackDistance) return;
    barrack.ChangeState(barrack.Info->IsSkill() ? eStateType::SKILL : eStateType::ATTACK);
}

// At 2 shots per second and an AttackCount of 3, the volley has 6 shots, 0.5 seconds apart.
// HitTime starts at 0 so that the first goes off in the first update. Without a skill there are no
// shots, and the cooldown follows directly.
void BarrackAttackState::Enter(const IStateData*) {
    const BarrackInfo& info = *Owner().Info;
    const SkillTableData* skill = IsFirstSkill() ? info.Skill_01 : info.Skill_02;
    const float shotsPerSecond = IsFirstSkill() ? info.AttackSpeed_01() : info.AttackSpeed_02();
    HitTime = 0;
    _attCount = skill ? RoundToInt(shotsPerSecond * static_cast<float>(skill->AttackCount)) : 0;
    MaxHitTime = 1 / shotsPerSecond;
}

// Losing the target drops the remaining shots and skips the cooldown. After the last shot one more
// interval passes before the cooldown begins.
void BarrackAttackState::Update() {
    BarrackUnit& barrack = Owner();
    if (!barrack.IsTarget()) return barrack.ChangeState(eStateType::IDLE);

    HitTime -= Time::Delta();
    if (HitTime > 0) return;
    if (_attCount > 0) {
        barrack.Shot(IsFirstSkill());
        HitTime = MaxHitTime;
        --_attCount;
    } else {
        const BarrackInfo& info = *barrack.Info;
        const Barrack::DelayData cooldown(IsFirstSkill() ? info.Cooltime_01() : info.Cooltime_02(), eStateType::IDLE);
        barrack.ChangeState(eStateType::STAY, &cooldown);
    }
}

void EnemyOwnerDieState::Enter(const IStateData*) {
    const float clipLength = Owner().GetAnimTime(eStateType::DEATH);
    Delay = clipLength > 0 ? clipLength : DefaultDeathSeconds;
    // First, because a victory drops every job.
    UnitManager::Instance().OnEnemyOwnerDie();
    Owner().PlayAnim(eStateType::DEATH);
    // Without a clip, the death lasts 0.5 seconds and the explosion comes after 0.5 * 0.65 =
    // 0.325.
    JobManager::Instance().PushAfter(*this, Delay * ExplosionMoment, false, [this] { Explode(); });
}

void EnemyOwnerDieState::Update() {
    Delay -= Time::Delta();
    if (Delay <= 0) Owner().OnEndDie();
}

void EnemyOwnerDieState::Explode() const {
    EffectObject::Show("BarracksExplosion", {Owner().Pos().x, 0}, eAssetBundlePathType::Common);
    GameSoundManager::Instance().Play2D("boom");
}

}  // namespace UnitState::EnemyOwner
