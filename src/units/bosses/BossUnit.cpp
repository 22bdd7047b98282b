/*
 * Builds the boss's body, chooses its attack states by the table's AIType, and turns the events of
 * its attack clip into damage on the target. Init stores each sprite's sorting order once, and
 * Refresh works from those stored values, so Init has to come first. A hit taken goes through the
 * base handling, and the HP really lost is paid out as gold.
 */
#include "units/bosses/BossUnit.h"

#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "framework/utility/Utility.h"
#include "ui/UIManager.h"
#include "ui/hud/HealthBars.h"
#include "units/base/UnitShadow.h"
#include "units/bosses/BossStates.h"
#include "units/enemies/HitStates.h"
#include "units/enemies/WalkStates.h"

namespace {
constexpr Vec2 DefaultColliderSize{1.85f, 3.5f};
}

std::string BossUnit::GetAniName(eStateType type) const {
    const std::string& prefix = Info->Table->Prefab;
    switch (type) {
        case eStateType::IDLE: return prefix + "_IDLE";
        case eStateType::MOVE: return prefix + "_RUN";
        case eStateType::ATTACK: return prefix + "_ATK";
        case eStateType::MOVE_BACK: return prefix + "_BACKSTEP";
        case eStateType::DEATH: return prefix + "_DIE";
        case eStateType::READY: return prefix + "_READY";
        case eStateType::END: return prefix + "_END";
        case eStateType::SKILL_START: return prefix + "_SKILL_START";
        case eStateType::SKILL_LOOP: return prefix + "_SKILL_LOOP";
        case eStateType::SKILL_END: return prefix + "_SKILL_END";
        default: return {};
    }
}

float BossUnit::AttRange() const {
    // Adds the boss's own x size to the range of Skill_01: a size of 2 and a range of 3 give 5.
    return GetSizeX() + static_cast<float>(Info->Skill_01->Attack_Range);
}

void BossUnit::Init(Node& model) {
    BaseUnitOf::Init(model);

    Node& node = GetNode();
    Collider = node.Get<::Collider>();
    // A collider that the model brings along is kept; the capsule is only the fallback.
    if (!Collider) {
        auto& capsule = node.Add<CapsuleCollider>();
        capsule.SetSize(DefaultColliderSize);
        Collider = capsule;
    }
    RD = node.Add<Body>();
    RD->SetFreezeRotation(true);
    RD->SetAngularDrag(0);
    // Reads Info->Table, so Info must be set before Init is called.
    RegisterStates();

    for (SpriteRenderer* sprite : Sprites) {
        sprite->SetSortingLayer("Unit");
        // Stored in the order of Sprites, because Refresh pairs the two lists by index.
        DefaultSortValues.push_back(sprite->SortingOrder);
    }
    node.SetPosition(Vec2(Info->StartPos));
    node.SetDepth(Info->StartPos.z);
    if (auto* shadow = node.Get<UnitShadow>()) shadow->GroundY = UnitManager::Instance().GetLineY(Info->StartLine);
    Hit = HitColor::Flash(Sprites);
}

void BossUnit::RegisterStates() {
    StateCtr.Register(*this, MakeStates<MoveState, BossDieState, BossIdleState, SturnState, BossMoveBackState>());
    if (Info->Table->AIType == ComboAI) {
        StateCtr.AddState(std::make_unique<BossAttackState_01>());
        StateCtr.AddState(std::make_unique<BossSkillState_01>());
        SetAnimationEvent(eStateType::ATTACK, {"OnAtt_01", "OnAtt_02", "OnAtt_03"});
        // Leaves here so that the single-strike state and its OnFire event are not added on top of
        // the combo.
        return;
    }

    // An unknown type is logged but not refused: it falls through and fights as a single-strike
    // boss.
    if (Info->Table->AIType != SingleStrikeAI) {
        Log::Error("The boss {} has the unknown AIType {}", Info->Table->ID, Info->Table->AIType);
    }
    StateCtr.AddState(std::make_unique<BossAttackState>());
    SetAnimationEvent(eStateType::ATTACK, "OnFire");
}

void BossUnit::Refresh(eStateType startType) {
    BaseUnitOf::Refresh(startType);
    GetNode().SetLocalScale(Info->Size());
    Hit.Reset();
    UIManager::Instance().CreateHUD<UIHUD_BossHP>(GetTopTf(), [this](UIHUD_BossHP& bar) { bar.UnitInfo = Info; });
    // Counts from the stored order and not from the current one, so that repeated refreshes don't
    // push the sprites further back each time. A default of 5 on layer 3 gives 5 - 8 = -3.
    for (size_t i = 0; i < Sprites.size(); ++i) Sprites[i]->SortingOrder = DefaultSortValues[i] - (1 << Layer());
}

void BossUnit::UpdateUnit() {
    StateCtr.Update();
    Info->UpdateDebuffs(Time::Delta());
    Hit.Update();
}

void BossUnit::OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                            IWeaponData* attWeapon) {
    if (IsDie()) return;

    Hit.Reset();
    // HP is read on both sides of the base call, since that call settles what the hit takes off.
    const float before = CurHp();
    BaseUnitOf::OnTakeDamage(attacker, hitPosition, dam, isAutoSkill, isSkill, attWeapon);
    // Overkill pays nothing: if a hit of 50 brings 30 HP down to -20, lost is 30.
    const float lost = before - std::max(CurHp(), 0.0f);
    if (lost <= 0) return;

    if (!IsDie()) Hit.Start();
    const Vec2 uiPos = Utility::ConvertWorldToUIPos(Vec3(Pos(), GetNode().Depth()));
    // Gold follows the share of MaxHp that was lost: with HpGold 200 and MaxHp 1000, losing 50 HP
    // pays 10.
    PlayManager::Instance().AddGetGoldByUI(lost * Info->HpGold / MaxHp(), uiPos, 1);
}

void BossUnit::OnFire() {
    if (IsTarget()) Strike("Boss01_Hit");
}

void BossUnit::OnAtt_01() {
    if (Target() && Target()->UnitType() == eUnitType::PLAYER) Strike("Boss01_Hit");
}

void BossUnit::OnAtt_02() {
    if (IsTarget()) Strike("Boss01_Hit_2");
}

void BossUnit::OnAtt_03() {
    if (IsTarget()) Strike("Boss01_Hit_3");
}

void BossUnit::OnAnimationEvent(std::string_view name) {
    if (name == "OnAtt_01") return OnAtt_01();
    if (name == "OnAtt_02") return OnAtt_02();
    if (name == "OnAtt_03") return OnAtt_03();
    // Only the three combo names are handled here; any other event goes to the base.
    BaseUnitOf::OnAnimationEvent(name);
}

// Uses Target() without a check, so each blow has to make sure of a target before it calls this.
void BossUnit::Strike(std::string_view hitPoint) {
    const Node* marker = GetFindChiled(hitPoint);
    // A model without the named hit point strikes from the boss's own position.
    Target()->OnTakeDamage(this, marker ? marker->Position() : Pos(), Info->Damage_01(), false, false, nullptr);
}
