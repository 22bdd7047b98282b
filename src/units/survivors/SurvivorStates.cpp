/*
 * Runs survivors one frame at a time through states. The leader swaps between waiting out the
 * gun's cooldown and firing a volley, each state handing over to the other with ChangeState. A
 * seated survivor only turns along the box's weapon. The death state chains its own phases: a
 * timer ends the startle, and the end of a move ends the later ones.
 */
#include "units/survivors/SurvivorStates.h"

#include "battle/field/UnitManager.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/time/Time.h"
#include "framework/options/LocalGameData.h"
#include "framework/sound/GameSoundManager.h"
#include "player/stats/UserGunData.h"
#include "player/stats/WeaponData.h"

namespace UnitState {
namespace {

// BeginMove puts this in AniTime so that the timer branch of Update stays shut until Move reports
// the end.
constexpr float UntilMoveEnds = 100;  // seconds; longer than any move
constexpr float JumpLength = 1.5f;
constexpr float MinJumpTime = 0.3f;  // seconds

}  // namespace

void SurvivorIdleState::Enter(const IStateData*) {
    Owner().PlayAnim(eStateType::IDLE);
    AttDelay = Owner().Info->SelectGun->Cooltime();
}

void SurvivorIdleState::Update() {
    // The delay also runs down while there is no target, so an enemy who turns up late is attacked
    // a frame after being found.
    AttDelay -= Time::Delta();
    if (!Owner().IsTarget()) {
        Owner().FindTarget();
    } else if (AttDelay <= 0) {
        Owner().ChangeState(eStateType::ATTACK);
    }
}

void SurvivorAttackState::Enter(const IStateData*) {
    PlayerUnitInfo& info = *Owner().Info;
    // The attack speed multiplies the shots rather than shortening the interval: 3 shots at a
    // speed of 1.2 make 3.6, rounded to 4.
    const float shots = info.SelectGun->AttackSpeed() * static_cast<float>(info.SelectGun->Skill->AttackCount);
    info.AttCount = static_cast<float>(RoundToInt(shots));
    HitTime = 0;
    MaxHitTime = Owner().ShotInterval();
}

void SurvivorAttackState::Update() {
    SurvivorLeader& leader = Owner();
    // A change of target leaves AttCount and HitTime alone, so the rest of the volley goes to the
    // next enemy.
    if (!leader.IsTarget()) {
        if (!leader.FindTarget()) leader.ChangeState(eStateType::IDLE);
        return;
    }

    HitTime -= Time::Delta();
    if (HitTime > 0) return;
    // Checked only after the wait, so a full interval passes between the last shot and the idle
    // state.
    if (leader.Info->AttCount <= 0) return leader.ChangeState(eStateType::IDLE);
    leader.Shot();
    HitTime = MaxHitTime;
    leader.Info->AttCount -= 1;
}

void SurvivorBoxIdleState::Enter(const IStateData*) {
    Owner().PlayAnim(eStateType::IDLE);
}

void SurvivorBoxIdleState::Update() {
    const auto& weapon = Owner().BoxWeapon;
    if (weapon && weapon->WeaponObj) Owner().LookAlong(*weapon->WeaponObj->MoveTf, weapon->WeaponObj->IsReverse());
}

void SurvivorDeathState::Enter(const IStateData* data) {
    Survivor& survivor = Owner();
    const auto* knock = PayloadOf<Player::Data>(data);
    State = knock ? static_cast<Phase>(knock->StartState) : Phase::Startled;
    AniTime = survivor.GetAnimTime(eStateType::READY);
    survivor.PlayAnim(eStateType::READY);
    survivor.SetIsSick(true);

    const bool criesOut = knock ? knock->IsSound : dynamic_cast<SurvivorLeader*>(&survivor) != nullptr;
    if (criesOut) GameSoundManager::Instance().Play2DCharSound(survivor.Info->Table->Sound_03);
}

void SurvivorDeathState::Update() {
    AniTime -= Time::Delta();
    if (AniTime <= 0) return BeginNextPhase();
    if (State == Phase::Startled || Move()) return;
    if (State == Phase::RunOff) return Owner().OnEndDie();
    // With the timer at zero, the next Update begins the next phase from the place reached here.
    AniTime = 0;
}

void SurvivorDeathState::BeginNextPhase() {
    const LocalGameData& tuning = LocalGameData::Value();
    const Vec2 here = Owner().Pos();
    switch (State) {
        case Phase::Startled:
            BeginMove(Phase::StepBack, here + Vec2(tuning.PlayerMoveBack_01, 0), tuning.PlayerMoveBackDuration_01);
            break;
        case Phase::StepBack:
            // The top is set from the take-off height, before the fall begins.
            jumpHeight = here.y + tuning.PlayerMoveBack_02;
            // The fall takes as many seconds as the height above 1: from 1.8 it lasts 0.8, and
            // from 1.2 it is raised to 0.3. The tuned duration is applied last and caps both.
            BeginMove(Phase::Jump, {here.x - JumpLength, UnitManager::Instance().GetLineY(1)},
                      std::min(std::max(here.y - 1, MinJumpTime), tuning.PlayerMoveBackDuration_02));
            break;
        case Phase::Jump:
            BeginMove(Phase::RunOff, here + Vec2(tuning.PlayerMoveBack_03(), 0), tuning.PlayerMoveBackDuration_03);
            break;
        case Phase::RunOff: break;
    }
}

void SurvivorDeathState::BeginMove(Phase phase, Vec2 end, float seconds) {
    State = phase;
    AniTime = UntilMoveEnds;
    elapsedTime = 0;
    duration = seconds;
    startPosition = Owner().Pos();
    endPosition = end;
    Owner().PlayAnim(phase == Phase::Jump ? eStateType::JUMP : eStateType::MOVE_BACK);
}

bool SurvivorDeathState::Move() {
    elapsedTime += Time::Delta();
    if (elapsedTime >= duration) {
        // The last frame of a long fall covers too much height to run off from where the one before left them.
        if (State == Phase::Jump) Owner().SetPos(endPosition);
        return false;
    }

    const float t = elapsedTime / duration;
    Vec2 position = glm::mix(startPosition, endPosition, t);
    if (State == Phase::Jump) {
        // The parabola whose top is at `jumpHeight`.
        const float up = std::sqrt(std::max(jumpHeight - startPosition.y, 0.0f));
        const float down = std::sqrt(std::max(jumpHeight - endPosition.y, 0.0f));
        // In units where the height lost is the square of the distance from the top. With a start
        // at 2, a top at 3 and an end at -1, `up` is 1 and `down` 2; t = 0 gives y = 2, t = 1/3
        // the top, and t = 1 gives -1.
        const float fromTop = t * (up + down) - up;
        position.y = jumpHeight - fromTop * fromTop;
    }
    Owner().SetPos(position);
    return true;
}

}  // namespace UnitState
