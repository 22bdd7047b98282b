/*
 * Drives a tentacle that catches another enemy, digests it and spits out a new unit. Update goes
 * from Reach through Pull and Eat to Spit, or from Reach to Miss. TryAttack supplies the prey, and
 * EnemyUnit::OnSpawn forwards the animation event that lets the new unit out. The prey is killed
 * at the end of Pull, so its table id and line are copied at the grab.
 */
#include "units/enemies/OverloadSkillState.h"

#include "battle/field/UnitManager.h"
#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "tables/TableManager.h"
#include "units/enemies/OverloadTentacle.h"

void OverloadSkillState::Init(UnitStateController& ctr) {
    UnitStateOf::Init(ctr);
    _tentacle = Owner().GetNode().GetBelow<OverloadTentacle>();
    if (_tentacle) {
        _tentacle->OnReset();
    } else {
        Log::Error("The model {} has no tentacle", Owner().Info->Table->Path);
    }
}

void OverloadSkillState::Enter(const IStateData* data) {
    const auto* grab = PayloadOf<Overload::Data>(data);
    // An attack entered without a payload has no target, and Reach turns it into a Miss.
    _target = grab ? &grab->Target : nullptr;
    _phase = Phase::Reach;
    // Counted down only in Eat, so a value of 3 means three seconds of digesting, however long the
    // reach took.
    _skillTime = static_cast<float>(Owner().Info->AttackCount_01());
    if (_tentacle) _tentacle->OnEat();
    Owner().PlayAnim(eStateType::IDLE);
}

void OverloadSkillState::Update() {
    if (!_tentacle) return Owner().ChangeState(eStateType::IDLE);

    switch (_phase) {
        case Phase::Reach: Reach(); break;
        case Phase::Miss:
            // Unlike Spit, a miss goes back to IDLE without calling Attack on the info.
            if (_tentacle->OnMoveDefault()) Owner().ChangeState(eStateType::IDLE);
            break;
        case Phase::Pull: Pull(); break;
        case Phase::Eat: Eat(); break;
        case Phase::Spit: Spit(); break;
    }
}

void OverloadSkillState::Exit() {
    // Only a prey in this claw is let go: before the grab, another eater may hold it.
    if (_phase == Phase::Pull && _target && _target->CurStateType() == eStateType::TAKE_UNIT) {
        _target->ChangeState(eStateType::IDLE);
    }
    _target = nullptr;
    if (_tentacle) _tentacle->OnReset();
}

void OverloadSkillState::OnSpawn() {
    if (_phase != Phase::Spit) return;
    const auto* skill = TableManager::Instance().GetTable<SkillTableData>(Owner().Info->Skill->AttackP);
    UnitManager::Instance().SpawnUnit(_preyTID, skill, _preyLine, _tentacle->SpawnPos());
}

void OverloadSkillState::Reach() {
    // Two eaters may reach for the same walker. Whoever comes second finds it taken, and must not eat it again.
    if (!_target || _target->IsDie() || _target->CurStateType() == eStateType::TAKE_UNIT) {
        _phase = Phase::Miss;
    } else if (_tentacle->OnMoveTarget(_target)) {
        _phase = Phase::Pull;
        _preyTID = _target->TID();
        _preyLine = _target->Line();
        Owner().PlayAnim(eStateType::SKILL_START);
        _target->ChangeState(eStateType::TAKE_UNIT);
    }
}

void OverloadSkillState::Pull() {
    if (!_tentacle->OnMoveTarget(_target)) return;

    _phase = Phase::Eat;
    Owner().PlayAnim(eStateType::SKILL_LOOP);
    if (!_target) return;
    const DeathData swallowed(false);
    // Health and state are set here and not through OnTakeDamage, so no gold is paid for the kill,
    // and the false in the payload keeps the head from dropping.
    _target->Info->CurHp = 0;
    _target->ChangeState(eStateType::DEATH, &swallowed);
}

void OverloadSkillState::Eat() {
    // Whether the tentacle is back home does not matter here: the timer alone ends this phase.
    _tentacle->OnMoveDefault();
    _skillTime -= Time::Delta();
    if (_skillTime > 0) return;

    _phase = Phase::Spit;
    Owner().PlayAnim(eStateType::SKILL_END);
}

void OverloadSkillState::Spit() {
    if (!Owner().IsDoneAnimation()) return;
    Owner().Info->Attack();
    Owner().ChangeState(eStateType::IDLE);
}
