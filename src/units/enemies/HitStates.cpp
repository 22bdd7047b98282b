/*
 * Carries out what a push, a stun and a death do to a unit. Push and stun count their own time and
 * go back to IDLE. Death takes the unit out of the physics, fades it, spawns what its row lists
 * and finishes through OnEndDie. Mass, body, collider and sprites are put back in Exit, as the
 * pooled unit will be used again.
 */
#include "units/enemies/HitStates.h"

#include "battle/effects/BounceBall.h"
#include "battle/effects/EffectObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/host/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "tables/TableManager.h"

namespace {
constexpr float KnockbackMass = 25;
constexpr Vec2 StunMarkOffset{0, 1};
constexpr int HeadDropChance = 1000;  // per myriad
}  // namespace

void KnockbackState::Enter(const IStateData* data) {
    const auto* push = PayloadOf<KnockBack::Data>(data);
    _runTime = 0;
    _startPos = Owner().Pos();
    // Without a payload the end equals the start, and the unit keeps its x until MaxTime is over.
    _endX = _startPos.x + (push ? push->Value : 0);
    if (Owner().RD->Type() == BodyType::Dynamic) Owner().RD->SetMass(KnockbackMass);
}

void KnockbackState::Update() {
    _runTime += Time::Delta();
    const float t = Clamp01(_runTime / MaxTime);
    // A push of 0.6 has covered 0.2 after 0.05 s of the 0.15 s. The end height is read anew each
    // frame, so at t = 1 the unit keeps the height it has by then.
    Owner().GetNode().SetPosition(Lerp(_startPos, Vec2(_endX, Owner().Pos().y), t));
    if (t >= 1) Owner().ChangeState(eStateType::IDLE);
}

void KnockbackState::Exit() {
    // The unit was made heavy so that it could shove the crowd behind it.
    Owner().RD->SetMass(1);
}

void SturnState::Enter(const IStateData*) {
    _runtime = 0;
    PoolManager::Instance().AsyncCreateObject<EffectObject>(
        *this, EffectObject::Folder, "Sturn", eAssetBundlePathType::Common, [this](EffectObject* mark) {
            if (!mark) return;
            // Loading may finish after the stun is over, and the mark is then ended without being
            // shown.
            if (!IsCurrent()) return mark->End();
            mark->SetLifeTime(Duration);
            mark->OnPlay(Owner().GetTopTf().Position() + StunMarkOffset);
        });
    Owner().PlayAnim(eStateType::IDLE);
}

void SturnState::Update() {
    _runtime += Time::Delta();
    if (_runtime >= Duration) Owner().ChangeState(eStateType::IDLE);
}

void DeathState::Enter(const IStateData* data) {
    EnemyUnit& owner = Owner();
    const auto* death = PayloadOf<DeathData>(data);
    // A death without a payload may cost the head. A swallowed prey comes with IsFace false and
    // keeps it.
    if (!death || death->IsFace) RollHeadDrop();
    owner.ReturnBomb();

    owner.Collider->SetEnabled(false);
    // Read before it is overwritten below: walkers are Dynamic and flyers Kinematic, and Exit has
    // to restore the right one.
    _rigidbody = owner.RD->Type();
    owner.RD->SetType(BodyType::Kinematic);
    owner.RD->SetGravityScale(0);
    // Without its collider, a unit that died falling would sink through the road.
    owner.RD->SetVelocity({0, 0});

    _fade = HitColor(&SpriteRenderer::Fade, 0, 1, FadeTime, owner.Sprites);
    _fade.Start();
    owner.PlayAnim(eStateType::DEATH);
}

void DeathState::Update() {
    if (!_fade.Update()) return;
    // This comes before OnEndDie because the offspring are placed by this unit's line and
    // position. Once play has stopped, nothing is spawned.
    if (PlayManager::Instance().IsPlay()) SpawnOffspring();
    Owner().OnEndDie();
}

void DeathState::Exit() {
    EnemyUnit& owner = Owner();
    owner.RD->SetType(_rigidbody);
    owner.RD->SetGravityScale(1);
    // RegisterStates sets the body type again at the next spawn, but neither the gravity nor the
    // collider, so these have to be restored here.
    owner.Collider->SetEnabled(true);
    _fade.Reset();
    if (_lostHead) _lostHead->SetActive(true);
}

void DeathState::RollHeadDrop() {
    const EnemyTableData* table = Owner().Info->Table;
    // Rolls below 1000 out of 10000 go on, about one in ten, and only for rows whose AtlasIndex is
    // above 0.
    if (table->AtlasIndex <= 0 || Random::Range(0, Utility::Value10000) >= HeadDropChance) return;
    const Node* face = Owner().GetFindChiled("Face");
    if (!face) return;

    const float bottomY = UnitManager::Instance().GetLineY(Owner().Line());
    // The callback may run after this unit has gone, so it captures the table row and the floor
    // height and not the unit.
    PoolManager::Instance().AsyncCreateObject<BounceBall>(*this, "Units/Enemys/Prefabs", "Head", face->Position(),
                                                          eAssetBundlePathType::InGame,
                                                          [table, bottomY](BounceBall* head) {
                                                              if (!head) return;
                                                              head->GetNode().SetLocalScale(table->Size);
                                                              GameSoundManager::Instance().Play2D(table->DeathSound);
                                                              head->OnPlay(table->AtlasIndex, table->Path, bottomY);
                                                          });

    _lostHead = Owner().GetFindChiled("head");
    if (_lostHead) _lostHead->SetActive(false);
}

void DeathState::SpawnOffspring() const {
    const int group = Owner().Info->Table->DieSpawnGroupID;
    if (group <= 0) return;

    const TableManager& tables = TableManager::Instance();
    const auto inGroup = [group](const SpawnTableData& row) { return row.GroupID == group; };
    // Each row of the group makes one unit, so three rows give three units on the same line at the
    // same x.
    for (const SpawnTableData* row : tables.GetSearchListcsTable<SpawnTableData>(inGroup)) {
        UnitManager::Instance().CreateUnit(tables.GetTable<EnemyTableData>(row->SpawnTID), Owner().Line(),
                                           Owner().Pos().x);
    }
}
