/*
 * Takes the car through a fall under its parachute, the wait in the lobby, driving and standing on
 * the road, and its end as a wreck. The fall is over once IsEnterMap is set, which the car's
 * trigger does on touching the ground. Idle and Move share one arrival test and hand over to each
 * other by its result.
 */
#include "units/car/CarStates.h"

#include "battle/effects/EffectObject.h"
#include "battle/flow/PlayManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "framework/events/JobManager.h"
#include "framework/options/LocalGameData.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/sound/GameSoundManager.h"
#include "units/car/CarObject.h"

namespace UnitState {
namespace {

constexpr float DropGravityScale = 2;
constexpr float WheelTurn = 300;  // degrees for each unit driven

}  // namespace

void CarAppearState::Enter(const IStateData*) {
    PlayerCar& car = Owner();
    car.SetPos({car.Info->StartPos.x, LocalGameData::Value().PlayerAppearY});
    car.RD->SetType(BodyType::Dynamic);
    car.RD->SetGravityScale(DropGravityScale);
    // Cleared so that an earlier touch of the ground can't end this fall on its first update.
    car.Info->IsEnterMap = false;
    car.Info->CarObj->Parachute->SetActive(true);
    car.PlayAnim(eStateType::APPEAR);
}

void CarAppearState::Update() {
    if (!Owner().Info->IsEnterMap) return;
    EffectObject::Show("ConstructBuilding01", Owner().Pos(), eAssetBundlePathType::InGame);
    GameSoundManager::Instance().Play2D("car_land");
    Owner().ChangeState(eStateType::LOBBY);
}

void CarAppearState::Exit() {
    PlayerCar& car = Owner();
    // The fall stops wherever the touch was noticed, so the body is taken back from physics, loses
    // its leftover speed and is put exactly on its start position.
    car.RD->SetType(BodyType::Kinematic);
    car.RD->SetGravityScale(0);
    car.RD->SetVelocity(Vec2());
    car.GetNode().SetPosition(car.Info->StartPos);
    car.GetNode().SetDepth(car.Info->StartPos.z);
    car.Info->CarObj->Parachute->SetActive(false);
    car.PlayAnim(*car.Anim(), "Land", "Land");
}

void CarLobbyState::Enter(const IStateData*) {
    PlayManager::Instance().OnPlayerReady(Owner());
}

void CarRoadState::Enter(const IStateData*) {
    const LocalGameData& constants = LocalGameData::Value();
    const bool isBossScene = SceneLoadManager::Instance().CurSceneType == eSceneType::Boss;
    _stopDistance = isBossScene ? constants.BossStopDistance : constants.StopDistance;
    Owner().PlayAnim(StateType());
}

float CarRoadState::Offset() const {
    const Node* wayPoint = Owner().Info->WayPoint;
    // Without a way point the offset is 0, which counts as arrived, so the car stands still.
    return wayPoint ? wayPoint->Position().x - Owner().Pos().x : 0;
}

void CarIdleState::Update() {
    if (!HasArrived()) Owner().ChangeState(eStateType::MOVE);
}

void CarMoveState::Update() {
    PlayerCar& car = Owner();
    if (HasArrived()) return car.ChangeState(eStateType::IDLE);

    const float step = car.Info->MoveSpeed() * Time::Delta();
    // The step takes the sign of the offset, so the car also drives back to a way point behind it:
    // an offset of -4 and a step of 0.1 move it by -0.1.
    car.GetNode().SetPosition(car.Pos() + Vec2(std::copysign(step, Offset()), 0));
    for (Node* wheel : {car.Wheel_01.Get(), car.Wheel_02.Get()}) {
        // A step of 0.5 turns the wheel by -150 degrees; fmod keeps the angle within one turn.
        wheel->SetLocalRotation(std::fmod(wheel->LocalRotation() - WheelTurn * step, 360.0f));
    }
}

void CarDeathState::Enter(const IStateData*) {
    PlayerCar& car = Owner();
    car.Collider->SetEnabled(false);
    car.PlayAnim(eStateType::DEATH);
    GameSoundManager::Instance().Play2D("explosion_big");
    car.KnockOffLeader();
    car.Info->EndGame();
    JobManager::Instance().AllClear();
    // Set on each entry, since Update counts it down.
    Runtime = Duration;
}

void CarDeathState::Update() {
    Runtime -= Time::Delta();
    if (Runtime <= 0) Owner().OnEndDie();
}

}  // namespace UnitState
