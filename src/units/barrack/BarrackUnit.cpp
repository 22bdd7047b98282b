/*
 * Sets up a barrack, fires its projectiles and turns the damage it takes into gold. The attack
 * states call Shot, which only starts the clip; the clip's event then calls OnFire, which launches
 * the projectiles. Init builds the states, the collider and the spawner, and must come before
 * Refresh, which adds the health bar and starts the waves. Hits arrive in OnTakeDamage, which
 * handles the flash, the wear marks and the payout.
 */
#include "units/barrack/BarrackUnit.h"

#include "battle/effects/BaseSkillObject.h"
#include "battle/field/SpawnController.h"
#include "battle/flow/PlayManager.h"
#include "battle/projectiles/BezierProjectile.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "framework/options/LocalGameData.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/Utility.h"
#include "player/stats/IWeaponData.h"
#include "ui/UIManager.h"
#include "ui/hud/HealthBars.h"
#include "units/WearMarks.h"
#include "units/barrack/BarrackStates.h"

namespace {

constexpr Vec2 ColliderSize(3.5f, 4);
constexpr int KillGoldCoins = 10;

}  // namespace

BarrackUnit::BarrackUnit() = default;

BarrackUnit::~BarrackUnit() = default;

// The pause shares the idle clip and the second skill shares the attack clip. States not listed
// have no clip.
std::string BarrackUnit::GetAniName(eStateType type) const {
    switch (type) {
        case eStateType::IDLE:
        case eStateType::STAY: return "Barracks_IDLE";
        case eStateType::ATTACK:
        case eStateType::SKILL: return "Barracks_ATK";
        case eStateType::DEATH: return "Barracks_DIE";
        default: return {};
    }
}

// The second skill borrows the trigger of the attack, in line with its clip.
std::string_view BarrackUnit::GetTriggerName(eStateType type) const {
    return BaseUnitOf::GetTriggerName(type == eStateType::SKILL ? eStateType::ATTACK : type);
}

void BarrackUnit::Init(Node& model) {
    BaseUnitOf::Init(model);
    using namespace UnitState::EnemyOwner;
    StateCtr.Register(*this, MakeStates<BarrackAttackState, BarrackSkillState, EnemyOwnerDieState, BarrackIdleState,
                                        UnitState::Barrack::StayState>());

    Node& node = GetNode();
    node.SetLayer(Scene::Get().LayerIndex("Enemy"));
    RD = node.Add<Body>();
    RD->SetFreezeRotation(true);
    RD->SetType(BodyType::Kinematic);
    auto& box = node.Add<BoxCollider>();
    box.SetSize(ColliderSize);
    Collider = box;

    // Null when the model has no such node, in which case OnFire launches nothing.
    ProjectileTf = GetFindChiled("projectile_Pos");
    // Registering the event for the attack is enough, since the second skill plays the same clip.
    SetAnimationEvent(eStateType::ATTACK, "OnFire");
    SpawnCtr = std::make_unique<Spawn::SpawnController>(Info->Table->EnermyGroupID, Info->Table->WaveUnitGroupID);
    Hit = HitColor::Flash(Sprites);
    _wear = model.GetBelow<WearMarks>();
}

// After ClearSpawn there is no spawner, so a further Refresh starts no waves until Init has made a
// new one.
void BarrackUnit::Refresh(eStateType startType) {
    BaseUnitOf::Refresh(startType);
    UIManager::Instance().CreateHUD<UIHUD_BarrackHP>(GetTopTf(), [this](UIHUD_BarrackHP& bar) { bar.UnitInfo = Info; });
    Log::Debug("Check Barrack Refresh");
    if (SpawnCtr) SpawnCtr->Spawn();
}

// Death is final: no later request gets past this check. Asking for the current state does not
// enter it again.
void BarrackUnit::ChangeState(eStateType type, const IStateData* data) {
    if (type == CurStateType() || CurStateType() == eStateType::DEATH) return;
    Log::Debug("Barrack Change State{} {}-> {}", Info->TID, EnumName(CurStateType()), EnumName(type));
    if (StateCtr.ChangeState(type, data)) Log::Debug("Done Barrack Change State {}", EnumName(type));
}

void BarrackUnit::UpdateUnit() {
    BaseUnitOf::UpdateUnit();
    Hit.Update();
}

// The clip is given the time between two shots, the same interval the attack state counts: 2 shots
// per second make 0.5 seconds.
void BarrackUnit::Shot(bool isATT) {
    PlayAnim(isATT ? eStateType::ATTACK : eStateType::SKILL,
             1 / (isATT ? Info->AttackSpeed_01() : Info->AttackSpeed_02()));
}

// The current state picks the skill, as both share one clip event. The target is checked again
// because it may have gone since the clip began.
void BarrackUnit::OnFire() {
    const SkillTableData* skill = CurStateType() == eStateType::SKILL ? Info->Skill_02 : Info->Skill_01;
    if (!skill || !Target() || !ProjectileTf) return;

    for (int i = 0; i < skill->Arrow_Count; ++i) {
        // Three arrows get the steps -1, 0 and 1; four get -2, -1, 0 and 1, so an even count leans
        // downwards. Each arrow also draws its own RndPos.
        const int stepsUp = i - skill->Arrow_Count / 2;
        const Vec2 end =
            Target()->RndPos() + Vec2(0, LocalGameData::Value().BarrackProjectileAddY * static_cast<float>(stepsUp));
        // Creation is asynchronous, so the end point is captured by value. The muzzle position and
        // the damage are read only when the projectile is there.
        const auto fire = [this, skill, end](BezierProjectile* shot) {
            if (!shot) return;
            shot->Fire(this, ProjectileTf->Position(), end, Info->Damage(), skill->Projectile_Speed, skill->Pierce,
                       skill);
        };
        PoolManager::Instance().AsyncCreateObject<BezierProjectile>(*this, BaseSkillObject::Folder, skill->Prefab,
                                                                    ProjectileTf->Position(),
                                                                    eAssetBundlePathType::InGame, fire);
    }
}

void BarrackUnit::ClearSpawn() {
    if (SpawnCtr) SpawnCtr->Clear();
    SpawnCtr.reset();
}

// Gold follows the HP really lost. With a maximum of 100 and an HP_Gold of 50, losing 30 pays 30 *
// 50 / 100 = 15.
void BarrackUnit::OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                               IWeaponData* attWeapon) {
    if (IsDie()) return;
    // Must be read before the base class applies the damage, or the loss would come out as 0.
    const float hpBefore = CurHp();
    BaseUnitOf::OnTakeDamage(attacker, hitPosition, dam, isAutoSkill, isSkill, attWeapon);

    // Clamped so that overkill pays nothing extra: a hit of 30 on 20 remaining HP counts as 20.
    const float lost = hpBefore - std::max(CurHp(), 0.0f);
    if (lost <= 0) return;
    Hit.Start();
    if (_wear) _wear->Show(CurHp(), MaxHp());

    PlayManager& play = PlayManager::Instance();
    const Vec2 uiPos = Utility::ConvertWorldToUIPos(Vec3(Pos(), GetNode().Depth()));
    play.AddGetGoldByUI(lost * static_cast<float>(Info->Table->HP_Gold) / MaxHp(), uiPos, 1);
    // The kill bonus needs a weapon to compute it. It is paid once per death, since a dead barrack
    // returns at the top.
    if (attWeapon && IsDie()) play.AddGetGoldByUI(attWeapon->CalKillGold(Info->Table->Drop_Gold), uiPos, KillGoldCoins);
}
