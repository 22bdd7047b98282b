/*
 * Carries out the flight, hit and end rules that the player's shots share. Launch copies the
 * weapon's values and clears the state of the last flight, so it must come before any movement or
 * hit. A subclass then moves the shot, finds colliders and passes them to OnTargetHIT, which
 * spends `_Pierce` and ends the shot when none is left. A true result from OnTargetHIT or Land, or
 * a false one from FlyStraight, tells the caller to stop. End sets off the weapon's extra skills
 * before the shot goes back to its pool.
 */
#include "battle/projectiles/PlayerShot.h"

#include "battle/effects/EffectObject.h"
#include "battle/effects/RangeDotSkill.h"
#include "battle/field/UnitManager.h"
#include "battle/projectiles/SkillSmallBullet.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/stats/IWeaponData.h"
#include "player/stats/StatMath.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillTables.h"
#include "units/base/BaseUnit.h"

namespace {

// 1000 of 10000 is a chance of 10 percent.
constexpr int ProcChance = 1000;  // per myriad

/// The skill row that an enhancement of the weapon names; null when it lacks the enhancement.
const SkillTableData* ExtraSkill(const IWeaponData& weapon, eWeaponEnhanceType type) {
    const int tid = weapon.GetEnhanceValue(type);
    return tid > 0 ? TableManager::Instance().GetTable<SkillTableData>(tid) : nullptr;
}

}  // namespace

LayerMask PlayerShot::TargetLayers() {
    return Physics::MaskOf({"EnemyLine_00", "EnemyLine_01", "EnemyLine_02", "EnemyLine_03", "MapLine_01", "Enemy"});
}

float PlayerShot::GroundY() {
    return UnitManager::Instance().GetLineY(1);
}

void PlayerShot::Init() {
    if (!Collider) return;
    // CastBox reads just the size of the collider, so it is switched off and takes no part in
    // contacts.
    Collider->SetEnabled(false);
    Collider->SetTrigger(true);
}

void PlayerShot::SetDirection(Vec2 dir, bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon) {
    _Direction = dir;
    Launch(isAutoSkill, isSkill, std::move(weapon));
}

void PlayerShot::Launch(bool isAutoSkill, bool isSkill, std::shared_ptr<IWeaponData> weapon) {
    _WeaponData = std::move(weapon);
    _IsSkill = isSkill;
    _IsAutoSkill = isAutoSkill;
    _LayerMask = TargetLayers();
    _Distance = Utility::CameraEdge;
    _Pierce = _WeaponData->Pierce(isSkill);
    _SplitRange = _WeaponData->SplitRange(isSkill);
    _Speed = _WeaponData->ProjectileSpeed(isSkill);
    _groundY = GroundY();
    // Without this, a reused shot would pass through colliders that it struck in its last flight.
    _Hits.clear();
    _isHit = false;
    _isPlay = true;
}

bool PlayerShot::FlyStraight() {
    const Vec2 step = _Direction * _Speed * Time::Delta();
    GetNode().SetPosition(GetNode().Position() + step);
    // Range is spent along x alone, so a shot flying straight up uses none of it.
    _Distance -= step.x;
    if (_Distance > 0) return true;

    _Pierce = -1;
    End();
    return false;
}

bool PlayerShot::Land() {
    if (GetNode().Position().y > _groundY) return false;
    ShowHitEffect();
    End();
    return true;
}

std::vector<CastHit> PlayerShot::CastBox(float length) const {
    // The box stays level, to within a degree, whichever way the shot points.
    const float tilt = std::sin(glm::radians(GetNode().Rotation()) / 2);
    // The sine of half the angle is passed as the tilt: 0.5 at 60 degrees, about 0.71 at 90.
    return Physics::Get().BoxCastAll(GetNode().Position(), Collider->Size(), tilt, _Direction, length, _LayerMask);
}

bool PlayerShot::HasHit(const ::Collider* collider) const {
    return collider && std::ranges::any_of(_Hits, [collider](const ::Collider* hit) { return hit == collider; });
}

bool PlayerShot::OnTargetHIT(::Collider* collider) {
    // A spent shot reports that it is finished without calling End again.
    if (_Pierce <= 0) return true;
    // A collider struck before costs no pierce, so a shot with `_Pierce` 2 needs two different
    // colliders to be used up.
    if (HasHit(collider)) return false;

    if (_SplitRange > 0) {
        HitSplit(collider);
    } else if (collider) {
        HitSingle(*collider);
    }
    if (_Pierce > 0) return false;
    End();
    return true;
}

void PlayerShot::HitSplit(::Collider* collider) {
    ShowHitEffect(_WeaponData->AddSplitRange(_IsSkill));
    if (collider && collider->GetNode().Tag() == "Ground") {
        // After the decrement below this is -2, so the ground ends the shot whatever pierce it had
        // left.
        _Pierce = -1;
    } else if (BaseUnit* unit = collider ? collider->GetNode().GetAbove<BaseUnit>() : nullptr) {
        Hurt(*unit, collider->GetNode().Position());
        _Hits.push_back(unit->Collider);
    }
    // A splash costs one pierce, however many enemies it reaches.
    --_Pierce;

    const Vec2 position = GetNode().Position();
    for (BaseUnit* enemy : UnitManager::Instance().FindRangeEnemys(position, _SplitRange)) {
        // The unit struck directly has had its damage above and must not take the splash as well.
        if (enemy->Collider == collider) continue;
        Hurt(*enemy, position);
        // Splashed enemies are noted too, so the shot will not strike them directly later. A later
        // splash can still hurt them, as this loop does not look at `_Hits`.
        _Hits.push_back(enemy->Collider);
    }
}

void PlayerShot::HitSingle(::Collider& collider) {
    BaseUnit* unit = collider.GetNode().GetAbove<BaseUnit>();
    if (!unit) {
        ShowHitEffect();
        // What belongs to no unit, such as the ground, stops the shot: the decrement below makes
        // this -1.
        _Pierce = 0;
    } else if (!unit->IsDie()) {
        Hurt(*unit, GetNode().Position());
        ShowHitEffect();
    }
    // A unit that is already dead takes no damage and shows no effect, but it is noted and costs a
    // pierce like a living one.
    _Hits.push_back(collider);
    --_Pierce;
    GameSoundManager::Instance().Play2D(_WeaponData->HitSound(_IsSkill));
}

void PlayerShot::Hurt(BaseUnit& unit, Vec2 hitPosition) {
    const float damage = _WeaponData->Damage(_IsSkill, unit.UnitType());
    unit.OnTakeDamage(nullptr, hitPosition, damage, _IsAutoSkill, _IsSkill, _WeaponData.get());
    if (!_isHit) OnHitSkill();
}

void PlayerShot::OnHitSkill() {
    // Set before the roll, so a failed roll is not repeated at the next hit or at the end.
    _isHit = true;
    const SkillTableData* row = ExtraSkill(*_WeaponData, eWeaponEnhanceType::ADD_SKILL_10_PERCENT);
    if (!row || !RollChance(ProcChance)) return;

    const Vec2 position = GetNode().Position();
    const float damage = _WeaponData->Damage(false, eUnitType::NONE);
    // The callback gets copies of position, row and damage and does not touch the shot, which may
    // have ended by then.
    PoolManager::Instance().AsyncCreateObject<RangeDotSkill>(*this, BaseSkillObject::Folder, row->Prefab, position,
                                                             eAssetBundlePathType::InGame, [=](RangeDotSkill* skill) {
                                                                 if (skill) skill->StartSkill(position, row, damage);
                                                             });
}

void PlayerShot::End() {
    // The extras run once per launch, even if End is called again. They come before
    // PoolObject::End because they read the shot's position and weapon.
    if (_isPlay) {
        // A shot that hurt nobody still gets its roll, at the place where it ended.
        if (!_isHit) OnHitSkill();
        SpawnSmallBullets();
        _isPlay = false;
    }
    PoolObject::End();
}

void PlayerShot::SpawnSmallBullets() const {
    const SkillTableData* row = ExtraSkill(*_WeaponData, eWeaponEnhanceType::ADD_SPAWN_SKILL_TWO);
    if (!row) return;

    const Vec2 position = GetNode().Position();
    for (const Vec2& direction : {Vec2(1, 0), Vec2(-1, 0)}) {
        // The copied pointer keeps the weapon data alive until the bomblet has loaded, even if the
        // shot has been launched with another weapon.
        const auto play = [=, weapon = _WeaponData, groundY = _groundY](SkillSmallBullet* bullet) {
            if (bullet) bullet->OnPlay(direction, position, weapon, groundY, row->AttackP);
        };
        PoolManager::Instance().AsyncCreateObject<SkillSmallBullet>(*this, BaseSkillObject::Folder, row->Prefab,
                                                                    position, eAssetBundlePathType::InGame, play);
    }
}

void PlayerShot::ShowHitEffect(float scale) const {
    EffectObject::Show(_WeaponData->HitEffect(_IsSkill), GetNode().Position(), eAssetBundlePathType::Common, scale);
}

void PlayerShot::Fields(FieldList& fields) {
    fields.Optional("Collider", Collider);
}
