/*
 * Runs a beam attack as a machine of phases, stepped by Update: wind up, beam, end, wind down.
 * StartBeam picks the aim and takes a BeamSkill from the pool, HoldBeam watches that aim and keeps
 * the flyer at a distance, and EndBeam lets the beam go. EndBeam must bear being called with no
 * beam, since Enter, the Ending phase and Exit all call it.
 */
#include "units/enemies/BeamAtkState.h"

#include <algorithm>

#include "battle/effects/BeamSkill.h"
#include "battle/field/UnitManager.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "player/stats/CarBoxInfo.h"
#include "units/car/BoxObject.h"
#include "units/car/CarObject.h"
#include "units/car/PlayerCar.h"
#include "units/enemies/Approach.h"
#include "units/enemies/FlightStates.h"

void BeamAtkState::Enter(const IStateData*) {
    EndBeam();
    _player = UnitManager::Instance().Player;
    _phase = Phase::WindUp;
    Owner().PlayAnim(eStateType::ATTACK);
}

void BeamAtkState::Update() {
    switch (_phase) {
        case Phase::WindUp:
            if (!Owner().IsDoneAnimation()) break;
            StartBeam();
            // HoldBeam runs in the same frame. It also runs when StartBeam found no living car:
            // IsAimAlive then fails and the phase goes on to Ending.
            [[fallthrough]];
        case Phase::Beaming: HoldBeam(); break;
        case Phase::Ending:
            EndBeam();
            _phase = Phase::WindDown;
            Play("EndATK", "_LATK_END");
            break;
        case Phase::WindDown:
            if (!Owner().IsDoneAnimation()) break;
            // Reached only after the closing clip, so a beam that is interrupted skips this call.
            Owner().Info->Attack();
            Owner().ChangeState(eStateType::IDLE);
            break;
    }
}

void BeamAtkState::StartBeam() {
    _phase = Phase::Beaming;
    if (!_player || _player->IsDie()) return;

    const PlayerCarInfo& car = *_player->Info;
    const int index = _player->RndTargetNum();
    const CarBoxInfo* box = index < 0 ? nullptr : car.BoxInfos[index].get();
    // The box's number is kept and not its index, and IsAimAlive looks it up afresh among the
    // car's boxes.
    _targetBoxNum = box ? std::optional(box->BoxNum) : std::nullopt;
    Node& aim = box ? box->BoxObj->GetNode() : *car.CarObj->TopTf;

    const EnemyInfo& info = *Owner().Info;
    _skillObj = PoolManager::Instance().CreateObject<BeamSkill>(BaseSkillObject::Folder, info.Skill->Prefab,
                                                                eAssetBundlePathType::InGame);
    if (_skillObj) _skillObj->StartSkill(*Owner().ProjectileTf, aim, info.Skill, info.Damage());
    Play("IngATK", "_LATK_ING");
}

void BeamAtkState::HoldBeam() {
    EnemyUnit& owner = Owner();
    if (!IsAimAlive()) {
        _phase = Phase::Ending;
    } else if (DistanceToTarget(owner) <= KeepAwayDistance(owner)) {
        // Backs off towards +x while the beam goes on. With an Attack_Range of 5 this happens at a
        // distance of 4 or less.
        SetX(owner, owner.Pos().x + Time::Delta() * owner.Info->MoveSpeed());
    }
}

void BeamAtkState::EndBeam() {
    if (_skillObj) _skillObj->EndTarget();
    _skillObj = nullptr;
}

bool BeamAtkState::IsAimAlive() const {
    if (!_player || _player->IsDie()) return false;
    if (!_targetBoxNum) return true;
    return std::ranges::any_of(_player->Info->BoxInfos,
                               [&](const auto& box) { return box->BoxNum == *_targetBoxNum && box->CurHp > 0; });
}

void BeamAtkState::Play(std::string_view trigger, std::string_view clipSuffix) {
    EnemyUnit& owner = Owner();
    owner.PlayAnim(*owner.Anim(), trigger, owner.Info->Table->AniName + std::string(clipSuffix));
}
