/*
 * Runs a boss's fight as a cycle of states. Both attacks lead to MOVE_BACK, which returns the boss
 * to its start and then rests it in IDLE; the rest carries the type that follows, MOVE or
 * SKILL_START. The skill ends in a rest too. Changes go through the unit's ChangeState, so once
 * the boss is in DEATH the cycle cannot resume.
 */
#include "units/bosses/BossStates.h"

#include "battle/effects/BaseSkillObject.h"
#include "battle/effects/EffectSkill.h"
#include "battle/field/UnitManager.h"
#include "engine/physics/Body.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "units/enemies/Approach.h"

namespace {

constexpr float ArrivalDistance = 0.1f;
constexpr float SkillHpShare = 0.5f;

void Rest(BossUnit& boss, float seconds, eStateType next) {
    // A local is enough, since the idle state copies both values in Enter.
    const BossIdleData rest(seconds, next);
    boss.ChangeState(eStateType::IDLE, &rest);
}

}  // namespace

void BossIdleState::Enter(const IStateData* data) {
    const auto* rest = PayloadOf<BossIdleData>(data);
    _delay = rest ? rest->Delay : 0;
    _changeType = rest ? rest->ChangeType : eStateType::MOVE;
    Owner().PlayAnim(eStateType::IDLE);
}

void BossIdleState::Update() {
    BossUnit& boss = Owner();
    _delay -= Time::Delta();
    // The delay may run far below 0 while the boss waits for a living target that is not moving;
    // it leaves on the first frame on which all of this holds.
    if (_delay <= 0 && boss.IsTarget() && boss.Target()->CurStateType() != eStateType::MOVE) {
        boss.ChangeState(_changeType);
    }
}

void BossAttackState::Update() {
    _aniTime -= Time::Delta();
    if (_aniTime > 0) return;

    switch (_phase) {
        case eStateType::READY: Play(eStateType::ATTACK); break;
        case eStateType::ATTACK: Play(eStateType::END); break;
        default: Owner().ChangeState(eStateType::MOVE_BACK); break;
    }
}

void BossAttackState::Play(eStateType phase) {
    // The unit stays in the state ATTACK throughout; the phase only selects the clip and its
    // length.
    _phase = phase;
    _aniTime = Owner().GetAnimTime(phase);
    Owner().PlayAnim(phase);
}

void BossAttackState_01::Enter(const IStateData*) {
    Owner().PlayAnim(eStateType::ATTACK);
}

void BossAttackState_01::Update() {
    if (Owner().IsDoneAnimation()) Owner().ChangeState(eStateType::MOVE_BACK);
}

void BossMoveBackState::Enter(const IStateData*) {
    Owner().PlayAnim(eStateType::MOVE_BACK);
}

void BossMoveBackState::Update() {
    BossUnit& boss = Owner();
    const BossInfo& info = *boss.Info;
    if (std::abs(boss.Pos().x - info.StartPos.x) > ArrivalDistance) {
        return SetX(boss, StepTowards(boss, info.StartPos.x));
    }

    // With 1000 maximum health, a ComboAI boss chooses the skill at 500 or less. Any other boss
    // keeps to MOVE.
    const bool usesSkill = info.Table->AIType == BossUnit::ComboAI && info.CurHp <= info.MaxHp() * SkillHpShare;
    Rest(boss, info.Cooltime_01(), usesSkill ? eStateType::SKILL_START : eStateType::MOVE);
}

void BossMoveBackState::Exit() {
    // Runs however the state is left, death included, so the mass is 1 afterwards in each case.
    Owner().RD->SetMass(1);
}

void BossSkillState_01::Enter(const IStateData*) {
    _phase = eStateType::SKILL_START;
    // The attack count serves as the length of the loop in seconds: a count of 5 loops for 5
    // seconds.
    _skillTime = static_cast<float>(Owner().Info->AttackCount_02());
    // At 0 the first tick falls on the first frame of the loop.
    _hitTime = 0;
    Owner().PlayAnim(_phase);
}

void BossSkillState_01::Update() {
    if (_phase == eStateType::SKILL_LOOP) return Loop();
    if (!Owner().IsDoneAnimation()) return;

    if (_phase == eStateType::SKILL_START) {
        // Set before the request, because the callback accepts the effect only in this phase.
        _phase = eStateType::SKILL_LOOP;
        RequestEffect();
    } else {
        Rest(Owner(), Owner().Info->Cooltime_02(), eStateType::MOVE);
    }
}

void BossSkillState_01::Exit() {
    // Leaving by death in the middle of the loop also ends the effect here.
    if (_skillEFF) _skillEFF->End();
    _skillEFF = nullptr;
}

void BossSkillState_01::RequestEffect() {
    const SkillTableData* skill = Owner().Info->Skill_02;
    // Without a skill the loop still runs out its time, but shows no effect and does no damage.
    if (!skill) return;

    PoolManager::Instance().AsyncCreateObject<EffectSkill>(
        *this, BaseSkillObject::Folder, skill->Prefab, eAssetBundlePathType::InGame, [this](EffectSkill* effect) {
            if (!effect) return;
            // The load may finish after the state was left or the loop ended. As the object serves
            // later visits too, an earlier visit's load can also arrive beside a newer one; the
            // first to come is kept.
            const bool isLate = !IsCurrent() || _phase != eStateType::SKILL_LOOP || _skillEFF;
            if (isLate) return effect->End();

            _skillEFF = effect;
            effect->OnPlay(Owner().Pos());
            Owner().PlayAnim(eStateType::SKILL_LOOP);
        });
}

void BossSkillState_01::Loop() {
    _skillTime -= Time::Delta();
    if (_skillTime <= 0) {
        _phase = eStateType::SKILL_END;
        Owner().PlayAnim(_phase);
        // The effect only winds down here; Exit ends it once the closing clip and the state are
        // over.
        if (_skillEFF) _skillEFF->OnEndParticle();
    }

    _hitTime -= Time::Delta();
    if (_hitTime > 0) return;
    // An attack speed of 4 gives a tick every 0.25 seconds.
    _hitTime = 1 / Owner().Info->AttackSpeed_02();
    HitTarget();
}

void BossSkillState_01::HitTarget() {
    BossUnit& boss = Owner();
    // A reflected hit may kill the boss, which ends the effect in the middle of a tick.
    for (size_t i = 0; _skillEFF && boss.Target() && i < _skillEFF->EndTfs().size(); ++i) {
        const Vec2 point = _skillEFF->EndTfs()[i]->Position();
        boss.Target()->OnTakeDamage(&boss, point, boss.Info->Damage_02(), false, true, nullptr);
    }
}

void BossDieState::Enter(const IStateData*) {
    // Reported once per death, since ChangeState refuses DEATH to a unit already in it.
    UnitManager::Instance().OnEnemyOwnerDie();
    Owner().PlayAnim(eStateType::DEATH);
}

void BossDieState::Update() {
    if (Owner().IsDoneAnimation()) Owner().OnEndDie();
}
