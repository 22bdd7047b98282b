/*
 * Turns the leader's gun and launches its bullets. `Init` binds the record and the clip events but
 * clears the leader, so `SetPlayer` has to follow before `FireFrom` does anything. Each update
 * reads the pointer first and turns towards the leader's target only if no drag is under way.
 * `PlayAnim` merely starts the clip; its events call `OnFire`.
 */
#include "battle/weapons/BasePlayerGun.h"

#include "battle/flow/PlayManager.h"
#include "battle/projectiles/Bullet.h"
#include "battle/weapons/AngleStep.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/options/LocalGameData.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/stats/UserGunData.h"
#include "ui/UIManager.h"
#include "units/survivors/SurvivorLeader.h"

namespace Weapon::Player {
namespace {

constexpr int SpareBullets = 10;
constexpr float SpreadAngle = 10;       // degrees between the bullets of a fan
constexpr float MinDragSquared = 0.1f;  // pixels, squared
constexpr float FullLeadHeight = 8;     // five boxes: from here up, it aims the whole way below a walker

// Both the drag and the automatic aim pass through here, so neither can leave the configured
// range.
float WithinReach(float angle) {
    return std::clamp(angle, LocalGameData::Value().MinGunRotationZ, LocalGameData::Value().MaxGunRotationZ);
}

}  // namespace

void BasePlayerGun::Init(std::shared_ptr<UserGunData> gunData) {
    _GunData = std::move(gunData);
    _Player = nullptr;
    if (!_Anim) _Anim = GetNode().Get<Animator>();
    SetFireAniEvent(_Anim);
    Bullet::Prepare(*_bullet, SpareBullets);
    // Ends a drag left from an earlier use and hides the strip.
    SetDragging(false);
}

void BasePlayerGun::SetFireAniEvent(Animator* anim) {
    if (!anim) return;
    anim->eventFired.Set(*this, [this](std::string_view) { OnFire(); });
    for (const AnimationClip* clip : anim->Clips()) {
        for (const auto& event : clip->events) Log::Debug("Event Time: {}", event.time);
        AniOriginLength = clip->length;
    }
}

void BasePlayerGun::SetPlayer(SurvivorLeader& player) {
    _Player = player;
    Node& strip = _Range->GetNode();
    // Cancels the parent's scale, so that the strip's size is not stretched by it: under a parent
    // scaled by 2 the strip gets 0.5.
    strip.SetLocalScale(1.0f / strip.Parent()->Scale());
}

void BasePlayerGun::ResetSize() {
    _Range->Size.x = Utility::CameraEdge;
}

void BasePlayerGun::OnUpdate() {
    UpdatePC();
    if (!isDragging) RotateTarget(AimPoint());
}

Vec2 BasePlayerGun::AimPoint() const {
    if (!_Player || !_Player->IsTarget()) return MoveTf->Position() + Vec2(1, 0);

    // A walker will be nearer by the time that the bullet comes down to it.
    const BaseUnit& target = *_Player->Target();
    const eStateType state = target.CurStateType();
    const bool walks = !target.IsFlight() && (state == eStateType::MOVE || state == eStateType::MOVE_BACK);
    // The lead grows with the leader's height: at 4 it is half of `_targetAngleMaxY`, 0.75 by
    // default, and from 8 up all of it. Flying or standing targets are aimed at directly.
    const float lead = walks ? Clamp01(_Player->Pos().y / FullLeadHeight) * _targetAngleMaxY : 0;
    return target.Pos() - Vec2(0, lead);
}

void BasePlayerGun::UpdatePC() {
    if (Input::PointerPressed()) {
        const Camera* camera = PlayManager::Instance().MainCam();
        // A press that begins over the UI starts no drag, and holding it later does not steer
        // either, because the branch below requires `isDragging`.
        if (!camera || UIManager::Instance().IsPointerOverUIObject(Input::Pointer())) return;
        // Taken once per drag. Every later pointer position is measured from this point.
        previousPosition = camera->WorldToScreenPoint(Vec3(MoveTf->Position(), MoveTf->Depth()));
        SetDragging(true);
    } else if (Input::PointerHeld() && isDragging) {
        RotateBasedOnInput(Input::Pointer());
    } else {
        SetDragging(false);
    }
}

void BasePlayerGun::SetDragging(bool dragging) {
    isDragging = dragging;
    _Range->GetNode().SetActive(dragging);
}

void BasePlayerGun::RotateBasedOnInput(Vec2 currentPosition) {
    // Over the UI the gun keeps its last angle, but the drag goes on.
    if (UIManager::Instance().IsPointerOverUIObject(currentPosition)) return;
    const Vec2 drag = currentPosition - previousPosition;
    // A pointer almost on top of the gun gives no usable direction. The limit of 0.1 squared is
    // about 0.32 pixels.
    if (glm::dot(drag, drag) > MinDragSquared) MoveTf->SetRotation(WithinReach(AngleOf(drag)));
}

void BasePlayerGun::RotateTarget(Vec2 pos) {
    const float aim = WithinReach(AngleOf(pos - MoveTf->Position()));
    // At a speed of 5, a frame of 0.02 seconds covers a tenth of the remaining angle. The clamp
    // keeps a frame longer than 0.2 seconds from overshooting.
    MoveTf->SetRotation(AngleStep(WrapAngle(MoveTf->Rotation()), aim, Clamp01(Speed * Time::Delta())));
}

void BasePlayerGun::PlayAnim(float speed) {
    if (_Anim) TriggerFire(*_Anim, speed);
}

void BasePlayerGun::TriggerFire(Animator& anim, float seconds) const {
    // A clip of 1 second that has to fill 0.5 plays at double speed. `seconds` must be above zero.
    anim.speed = AniOriginLength / seconds;
    anim.SetTrigger("Fire");
}

void BasePlayerGun::FireFrom(const Node& muzzle) {
    if (!_Player) return;
    Log::Debug("Player Gun Fire");
    _Player->PlayShotAnim();

    const SkillTableData& skill = *_GunData->Skill;
    // A row without a closing sound uses the ordinary one for its last shot too.
    const bool endsBurst = _Player->Info->AttCount <= 0 && !skill.Sound_02.empty();
    GameSoundManager::Instance().Play2D(endsBurst ? skill.Sound_02 : skill.Sound_01);

    for (int i = 0; i < skill.Arrow_Count; ++i) {
        // The halving is an integer division, so one bullet flies exactly along the barrel: three
        // bullets leave at -10, 0 and 10 degrees from it.
        const float angle = MoveTf->Rotation() + SpreadAngle * static_cast<float>(i - skill.Arrow_Count / 2);
        auto* bullet = PoolManager::Instance().CreateObject<Bullet>(*_bullet, muzzle.Position(), angle);
        if (bullet) bullet->SetDirection(DirectionOf(angle), false, false, _GunData);
    }
}

void BasePlayerGun::Fields(FieldList& fields) {
    fields("StartPos", _StartPos);
    fields.Optional("Anim", _Anim);
    fields("MoveTf", MoveTf);
    fields("Speed", Speed);
    fields("TargetAngleMaxY", _targetAngleMaxY);
    fields("ShowAngle", _showAngle);
    // `Init` uses the template unchecked, whereas a missing animator is looked up on the node and
    // tolerated.
    fields.Required("Bullet", _bullet);
    fields("Range", _Range);
}

}  // namespace Weapon::Player
