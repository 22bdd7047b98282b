/*
 * Runs the leader, whose model also carries a gun. Each frame the state goes first, then the gun,
 * and last the head, which follows the barrel. The costume can be changed again later, and the gun
 * is tied to the leader anew each time.
 */
#include "units/survivors/SurvivorLeader.h"

#include "battle/field/UnitManager.h"
#include "battle/weapons/BasePlayerGun.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "player/stats/UserGunData.h"
#include "units/survivors/SurvivorStates.h"
#include "units/survivors/UnitModel.h"

void SurvivorLeader::Init(UnitModel& model) {
    using namespace UnitState;
    SetModel(model);
    StateCtr.Register(*this, MakeStates<SurvivorIdleState, SurvivorDeathState, SurvivorAttackState>());
    ChangeModels();
    Info->StartPos = Vec3(Pos(), GetNode().Depth());
}

void SurvivorLeader::ChangeModels() {
    if (!_unitModel) return;
    Dress();
    // Lifts the model by half its size, so a size of 1.2 gives 0.6; SetModel had put it at zero.
    ModelObj->SetLocalPosition({0, 0.5f * Info->Table->Size});
    _unitModel->ChangeModel(eSkinPartType::WEAPON, *Info);
    if (_unitModel->Gun) _unitModel->Gun->SetPlayer(*this);
}

void SurvivorLeader::OnStartGame() {
    if (!_unitModel) return;
    if (_unitModel->Gun) _unitModel->Gun->ResetSize();
    _unitModel->SetAttAni(*Info);
}

std::string SurvivorLeader::GetAniName(eStateType type) const {
    if (type != eStateType::ATTACK) return Survivor::GetAniName(type);
    // The attack clip depends on both the gun and the leader: their two animation names, joined by
    // an underscore.
    return fmt::format("{}_{}", Info->SelectGun->Table->Ani, EnumName(Info->Table->AniType));
}

void SurvivorLeader::UpdateUnit() {
    StateCtr.Update();
    // Checked after the state's update, which may have released the model.
    if (!_unitModel || !_unitModel->Gun) return;

    auto& gun = *_unitModel->Gun;
    gun.OnUpdate();
    gun.ResetSize();
    // In DEATH the head stays straight, as Survivor::ChangeState left it.
    if (CurStateType() != eStateType::DEATH) LookAlong(*gun.MoveTf, false);
}

void SurvivorLeader::Shot() {
    if (_unitModel && _unitModel->Gun) _unitModel->Gun->PlayAnim(ShotInterval());
    Log::Debug("Player Shot ");
}

void SurvivorLeader::PlayShotAnim() {
    PlayAnim(eStateType::ATTACK, ShotInterval());
}

float SurvivorLeader::ShotInterval() const {
    return 1 / Info->SelectGun->AttackSpeed();
}

bool SurvivorLeader::FindTarget() {
    // The result replaces the old target even when nothing is in range.
    Info->Target = UnitManager::Instance().FindBestDistanceEnemyByLeader(Pos(), Info->SelectGun->AttackRange_01());
    return Target() != nullptr;
}
