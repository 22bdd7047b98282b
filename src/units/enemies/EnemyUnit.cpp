/*
 * Builds and drives one pooled enemy, from setting up its model to giving it back. Init prepares
 * the body, the collider's callbacks and the sprites; each Refresh then places the unit, chooses
 * its states from the table rows and sets its draw order. In play, UpdateUnit runs the current
 * state, then the layer, debuffs, cooldown and hit flash, while the collision callbacks keep the
 * ground flag and untangle heaps. Animation events lead to OnFire and OnSpawn, and Release returns
 * the bomb and zeroes the health.
 */
#include "units/enemies/EnemyUnit.h"

#include <algorithm>

#include "battle/effects/BaseSkillObject.h"
#include "battle/effects/SpritePoolObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "battle/projectiles/BezierProjectile.h"
#include "engine/base/Log.h"
#include "engine/host/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/stats/IWeaponData.h"
#include "ui/UIManager.h"
#include "ui/hud/HealthBars.h"
#include "units/base/UnitShadow.h"
#include "units/enemies/BeamAtkState.h"
#include "units/enemies/EnemyKind.h"
#include "units/enemies/FlightStates.h"
#include "units/enemies/HitStates.h"
#include "units/enemies/OverloadSkillState.h"
#include "units/enemies/StandStates.h"
#include "units/enemies/WalkStates.h"

namespace {

constexpr Vec2 DefaultColliderSize{0.4f, 1};
constexpr int AppearSoundChance = 1000;  // per myriad
constexpr float OrdersPerUnit = 80;
constexpr float OrdersPerLine = 500;

template <class... States>
void Add(UnitStateList& states) {
    (states.push_back(std::make_unique<States>()), ...);
}

void AddFlyerStates(UnitStateList& states, int kind) {
    Add<FlightMoveState, FlightIdleState, FlightAttackDelayState, FlightMoveBackState>(states);
    if (kind == EnemyKind::FlyingShooter) Add<FlightLongAttackState>(states);
    if (kind == EnemyKind::FlyingBeam) Add<BeamAtkState>(states);
    if (kind == EnemyKind::TentacleEater) Add<OverloadSkillState>(states);
}

void AddWalkerStates(UnitStateList& states, const EnemyInfo& info, bool isBomber) {
    Add<MoveState, EnemyIdleState, AttackDelayState>(states);
    const int kind = info.Table->Type;
    if (isBomber) return Add<BombState, JumpState, MoveBackState>(states);
    if (kind == EnemyKind::BigElite) return Add<EnemyAttackState>(states);

    if (info.IsLongAtt()) {
        Add<LongAttackState, MoveBackState>(states);
    } else {
        Add<EnemyAttackState, JumpState, MoveBackState>(states);
    }
    // TryAttack looks for prey by TAKE_UNIT, so only these two kinds can be eaten. Bombers and big
    // elites have returned before this line.
    if (kind == EnemyKind::Walker || kind == EnemyKind::Shooter) Add<TakeUnitState>(states);
}

void StepBackBehind(EnemyUnit& unit, const EnemyUnit& front) {
    // The goal lies half the front unit's width beyond its position: a front unit at x = 3 with a
    // GetSizeX of 1 gives x = 3.5.
    const MoveBackData back(front.Pos().x + front.GetSizeX() / 2);
    unit.ChangeState(eStateType::MOVE_BACK, &back);
}

bool IsFightingAtCloseRange(const EnemyUnit& unit) {
    const eStateType state = unit.CurStateType();
    // Ranged units do not count, so a unit waiting beneath one of them does not step back for it.
    return !unit.Info->IsLongAtt() && (state == eStateType::ATTACK || state == eStateType::ATTACK_DELAY);
}

}  // namespace

std::string EnemyUnit::GetAniName(eStateType type) const {
    const std::string& prefix = Info->Table->AniName;
    switch (type) {
        case eStateType::MOVE:
        case eStateType::MOVE_BACK: return prefix + "_RUN";
        case eStateType::ATTACK: return prefix + (Info->IsLongAtt() ? "_LATK" : "_ATK");
        case eStateType::SKILL_LOOP: return prefix + "_SKILL_LOOP";
        case eStateType::SKILL_END: return prefix + "_SKILL_END";
        case eStateType::SKILL: return prefix + "_SKILL";
        default: return {};
    }
}

float EnemyUnit::AttRange() const {
    // Distances are measured from the unit's position, so half its size is added to the skill's
    // reach: Size 1 and Attack_Range 5 give 5.5.
    return Info->Table->Size / 2 + static_cast<float>(Info->Skill->Attack_Range);
}

void EnemyUnit::Init(Node& model) {
    BaseUnitOf::Init(model);

    Node& node = GetNode();
    RD = node.Add<Body>();
    RD->SetFreezeRotation(true);
    RD->SetAngularDrag(0);
    Collider = node.Get<::Collider>();
    if (!Collider) {
        // A model may bring its own collider, and only one without gets this capsule. The material
        // and the callbacks below need a collider to exist.
        auto& capsule = node.Add<CapsuleCollider>();
        capsule.SetSize(DefaultColliderSize);
        Collider = capsule;
    }
    RD->material = Collider->material = UnitManager::Instance().PhysicsMaterial;
    Collider->entered.Add(*this, [this](::Collider& other) { OnFloorContact(other, true); });
    Collider->exited.Add(*this, [this](::Collider& other) { OnFloorContact(other, false); });
    Collider->stayed.Add(*this, [this](::Collider& other) { OnCollisionStay(other); });

    if (Info->IsLongAtt()) {
        Node* muzzle = GetFindChiled("projectile_Pos");
        // Without a muzzle node, shots start from the unit's own node. For melee kinds this handle
        // is not set here, and OnFire does nothing while it is null.
        ProjectileTf = muzzle ? muzzle : &node;
        SetAnimationEvent(eStateType::ATTACK, "OnFire");
    }
    for (SpriteRenderer* sprite : Sprites) {
        sprite->SetSortingLayer("Unit");
        // Stored in the order of Sprites, because ApplyLayerOrder pairs the two lists by index.
        // They have to be read before a draw order is first subtracted from the sprites.
        DefaultSortValues.push_back(sprite->SortingOrder);
    }
    Hit = HitColor::Flash(Sprites);
}

void EnemyUnit::RegisterStates() {
    const bool isBomber = Info->Skill->Type == eSkillType::SELF_DESTROY;
    // Being a bomber comes first: such a unit gets the walker's states even when IsFlight holds.
    const bool flies = !isBomber && IsFlight();

    auto states = MakeStates<KnockbackState, SturnState, DeathState>();
    if (flies) {
        AddFlyerStates(states, TypeValue());
    } else {
        AddWalkerStates(states, *Info, isBomber);
    }
    StateCtr.Register(*this, std::move(states));

    // Set at each spawn, as a pooled object may come back as the other sort. A flyer's states set
    // its position themselves, so gravity and shoves must not act on it.
    RD->SetType(flies ? BodyType::Kinematic : BodyType::Dynamic);
    if (isBomber) TakeBomb();
    if (flies && TypeValue() == EnemyKind::TentacleEater) SetAnimationEvent(eStateType::SKILL_END, "OnSpawn");
}

void EnemyUnit::Refresh(eStateType startType) {
    _mapLayer = Scene::Get().LayerIndex(fmt::format("MapLine_0{}", Line()));
    Node& node = GetNode();
    node.SetLocalScale(Info->Size());
    node.SetPosition(Vec2(Info->StartPos));
    node.SetDepth(Info->StartPos.z);

    // The states and the body type have to fit the new row before the base class is handed
    // startType. A bomber also takes its bomb in here.
    RegisterStates();
    BaseUnitOf::Refresh(startType);
    if (Random::Range(0, Utility::Value10000) <= AppearSoundChance) {
        GameSoundManager::Instance().Play2D(Info->Table->AppearSound);
    }
    Hit.Reset();
    UIManager::Instance().CreateHUD<UIHUD_EnemyHP>(GetTopTf(), [this](UIHUD_EnemyHP& bar) { bar.UnitInfo = Info; });
    if (auto* shadow = node.Get<UnitShadow>()) shadow->GroundY = UnitManager::Instance().GetLineY(Line());
    // Applied without the comparison in UpdateLayer, which would skip an unchanged order and leave
    // a newly taken bomb unsorted.
    ApplyLayerOrder(LayerOrder());
}

void EnemyUnit::UpdateUnit() {
    // The state may move the unit, so it runs before the draw order is worked out from the
    // position.
    StateCtr.Update();
    UpdateLayer();
    Info->UpdateDebuffs(Time::Delta());
    // The countdown ends at or just below zero: 0.01 left and a frame of 0.016 give -0.006. Hence
    // the states test for <= 0 and not for zero.
    if (Info->AttDelay > 0) Info->AttDelay -= Time::Delta();
    Hit.Update();
}

void EnemyUnit::Release() {
    BaseUnitOf::Release();
    ReturnBomb();
    Info->CurHp = 0;  // which also stops its bar
    EndTerm();
}

void EnemyUnit::OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                             IWeaponData* attWeapon) {
    if (CurStateType() == eStateType::DEATH || CurStateType() == eStateType::None) return;

    // Read before the damage is dealt, so that gold is paid only by the hit that turns a living
    // unit into a dead one. A hit without a weapon pays nothing.
    const bool wasAlive = !IsDie();
    // A flash still running is ended first, because the hit may kill, and DeathState then starts a
    // fade on the same sprites.
    Hit.Reset();
    BaseUnitOf::OnTakeDamage(attacker, hitPosition, dam, isAutoSkill, isSkill, attWeapon);

    if (IsDie()) {
        if (!wasAlive || !attWeapon) return;
        PlayManager::Instance().AddGetGoldByUI(attWeapon->CalKillGold(Info->Table->KillGold),
                                               Utility::ConvertWorldToUIPos(Vec3(Pos(), 0)), 1);
    } else if (attWeapon && attWeapon->IsExecution()) {
        // Whoever survives an executing weapon takes a second hit worth its full health.
        BaseUnitOf::OnTakeDamage(attacker, hitPosition, MaxHp(), isAutoSkill, isSkill, attWeapon);
    } else {
        Hit.Start();
    }
}

void EnemyUnit::OnFire() {
    if (!ProjectileTf) return;

    // A handle to the unit is captured and not a bare pointer, since this may run in a later frame
    // than OnFire.
    const auto launch = [self = TargetHandle(this)](BezierProjectile* shot) {
        if (!shot) return;
        // A shot that had to be loaded may come after its shooter or its target has gone.
        if (!self || !self->Target()) return shot->End();

        const SkillTableData& skill = *self->Info->Skill;
        const bool isLast = skill.AttackCount <= 0 && !skill.Sound_02.empty();
        GameSoundManager::Instance().Play2D(isLast ? skill.Sound_02 : skill.Sound_01);
        shot->Fire(self, self->ProjectileTf->Position(), self->Target()->RndPos(), self->Info->Damage(),
                   skill.Projectile_Speed, skill.Pierce, &skill);
    };
    for (int i = 0; i < Info->Skill->Arrow_Count; ++i) {
        PoolManager::Instance().AsyncCreateObject<BezierProjectile>(*this, BaseSkillObject::Folder, Info->Skill->Prefab,
                                                                    ProjectileTf->Position(),
                                                                    eAssetBundlePathType::InGame, launch);
    }
}

void EnemyUnit::OnSpawn() {
    // The cast fails, and the event is dropped, if the unit is no longer in its skill state when
    // the event arrives.
    if (auto* eating = dynamic_cast<OverloadSkillState*>(StateCtr.CurState())) eating->OnSpawn();
}

void EnemyUnit::UpdateLayer() {
    if (const int order = LayerOrder(); order != _curLayerOrder) ApplyLayerOrder(order);
}

int EnemyUnit::LayerOrder() const {
    return RoundToInt(Pos().x * OrdersPerUnit + static_cast<float>(Line()) * OrdersPerLine);
}

void EnemyUnit::ApplyLayerOrder(int order) {
    _curLayerOrder = order;
    for (size_t i = 0; i < Sprites.size(); ++i) Sprites[i]->SortingOrder = DefaultSortValues[i] - order;
    // The bomb sorts level with the topmost sprite: defaults of 0, 3 and 5 with an order of 660
    // put it at -655. The test for empty is needed because max requires at least one value.
    if (BombObj && !Sprites.empty()) BombObj->Set(std::ranges::max(DefaultSortValues) - order);
}

void EnemyUnit::TakeBomb() {
    Node* face = GetFindChiled("Face");
    if (!face) Log::Error("Can Not Found Face Error! {}/{}", GetNode().Name(), TID());

    // This runs at each spawn of a bomber, so a bomb still held is ended before its handle is
    // overwritten.
    ReturnBomb();
    BombObj = PoolManager::Instance().CreateObject<SpritePoolObject>(BaseSkillObject::Folder, Info->Skill->Prefab,
                                                                     eAssetBundlePathType::InGame);
    if (!BombObj) return;
    BombObj->GetNode().SetParent(face ? face : &GetNode());
    BombObj->GetNode().ResetPlacement();
}

void EnemyUnit::ReturnBomb() {
    if (BombObj) BombObj->End();
    BombObj = nullptr;
}

void EnemyUnit::OnFloorContact(const ::Collider& other, bool isTouching) {
    // Only the floor of the unit's own line counts. Touching another line's floor or another unit
    // leaves the flag as it was.
    if (other.GetNode().Layer() == _mapLayer) Info->IsGround = isTouching;
}

void EnemyUnit::OnCollisionStay(const ::Collider& other) {
    // This runs for every pair of a heap at every step, so the cheap tests come first.
    const eStateType state = CurStateType();
    if (state != eStateType::MOVE_BACK && state != eStateType::ATTACK_DELAY) return;
    const Node& node = other.GetNode();
    if (!Info->IsGround || node.Layer() != Layer()) return;

    const bool isBacking = state == eStateType::MOVE_BACK;
    // A unit that is backing away looks only at those with a larger x, which are behind it. One in
    // its cooldown looks only at those higher up, which press on it from above.
    if (isBacking ? Pos().x >= node.Position().x : Pos().y >= node.Position().y) return;
    auto* enemy = node.Get<EnemyUnit>();
    if (!enemy) return Log::Error("{} is on an enemy line, but is no enemy", node.Name());

    if (isBacking) {
        // An idle neighbour is sent back as well and, once in MOVE_BACK, passes the push on to the
        // next one it touches.
        if (enemy->Info->IsGround && enemy->CurStateType() == eStateType::IDLE) StepBackBehind(*enemy, *this);
    } else if (IsFightingAtCloseRange(*enemy)) {
        // The lower unit gives way to the one fighting above it and goes behind it.
        StepBackBehind(*this, *enemy);
    }
}
