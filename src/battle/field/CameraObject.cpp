/*
 * Moves the camera after its target and turns the pointer into actions on the field. OnFrame
 * chooses by ModeType: in the lobby the player can drag the boxes of the car, in battle a tap can
 * open a roulette, and in the mode None the camera stays put. A drag lasts from GrabBox to
 * DropBox; SelectBox is the box in hand and TempBox fills the slot that it left. ResetOffsets also
 * sets Utility::CameraEdge, which the boss stage uses to place its boss.
 */
#include "battle/field/CameraObject.h"

#include "battle/effects/RouletteObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/BattleScreens.h"
#include "battle/flow/PlayManager.h"
#include "engine/host/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "framework/assets/Resource.h"
#include "framework/utility/Utility.h"
#include "ui/UIManager.h"
#include "units/car/BoxObject.h"
#include "units/car/PlayerCar.h"

namespace {

const RegisterComponent<CameraObject> CameraObjectType("CameraObject");

constexpr float PickDistance = 100;
constexpr float EdgeMargin = 1;  // how far beyond the screen `CameraEdge` lies

/// On a screen taller than 9:16 the camera pulls back, so that the view keeps its width.
Vec3 Fitted(Vec3 offset) {
    // The depth is negative, so it is adjusted as a positive distance and negated again. The
    // camera never comes closer than the offset says: for a depth of -10, an adjusted 12 gives -12
    // and an adjusted 8 gives -10.
    const float distance = std::abs(offset.z);
    return {offset.x, Utility::GetAdjustedHeight(offset.y),
            -std::max(Utility::GetAdjustedHeightWidth(distance), distance)};
}

}  // namespace

void CameraObject::Init() {
    ResetOffsets();
    UIManager::Instance().ChangeUICamera(MainCam);
}

void CameraObject::ResetOffsets() {
    _lobbOffset = Fitted(Offset);
    _battleOffset = Fitted(BattleOffset);
    const float rightEdge = MainCam->ViewportToWorldPoint({1, 0.5f, std::abs(_lobbOffset.z)}).x;
    // Taking off the camera's own x leaves half the width of the view. With an edge at 8, the
    // camera at 2 and a BattleOffset.x of 3, the result is 3 + 8 - 2 + 1 = 10.
    Utility::CameraEdge = BattleOffset.x + rightEdge - MainCam->GetNode().Position().x + EdgeMargin;
    Log::Debug("Check Screen Distance {}", Utility::CameraEdge);
}

void CameraObject::SetLobby(Node& targetTf) {
    ModeType = eCameraModeType::Lobby;
    TargetTf = targetTf;
    // Jumps straight to the goal, where Follow would glide to it.
    MoveTo(Goal(_lobbOffset));
}

void CameraObject::OnPlayCam() {
    // A box still in hand is put back and not thrown away. It has to happen here, since
    // LobbyTouchUpdate no longer runs in the new mode.
    if (SelectBox) DropBox(false);
    ModeType = eCameraModeType::Follow;
}

void CameraObject::Release() {
    ModeType = eCameraModeType::None;
}

void CameraObject::OnShake() {
    // A shake ends where it began, so one that began in the middle of another would leave the camera off its place.
    Tween::UndoAll(MainCam->GetNode());
    Tween::Shake(MainCam->GetNode(), _ShakeDuration, _ShakeStrength, _ShakeVibrato, _ShakeRandomness);
}

void CameraObject::Fields(FieldList& fields) {
    fields("MainCam", MainCam);
    fields("MoveTf", MoveTf);
    fields("Offset", Offset);
    fields("BattleOffset", BattleOffset);
    fields("Smoothing", Smoothing);
    fields("BoxSwapOffset", BoxSwapOffset);
    fields("ShakeDuration", _ShakeDuration);
    fields("ShakeStrength", _ShakeStrength);
    fields("ShakeVibrato", _ShakeVibrato);
    fields("ShakeRandomness", _ShakeRandomness);
}

void CameraObject::OnFrame() {
    if (!TargetTf || !UnitManager::IsLoad()) return;
    if (ModeType == eCameraModeType::Lobby) {
        Follow(_lobbOffset);
        LobbyTouchUpdate();
    } else if (ModeType == eCameraModeType::Follow) {
        Follow(_battleOffset);
        if (Input::PointerPressed()) FieldObjectClick();
    }
}

Vec3 CameraObject::Goal(Vec3 offset) const {
    // Only the target's x counts, so height and depth stay those of the offset.
    return offset + Vec3(TargetTf->Position().x, 0, 0);
}

void CameraObject::MoveTo(Vec3 position) {
    MoveTf->SetPosition(position);
    MoveTf->SetDepth(position.z);
}

void CameraObject::Follow(Vec3 offset) {
    // A Smoothing of 5 covers a tenth of the way in a frame of 0.02 seconds. The clamp makes a
    // frame of 0.5 seconds land on the goal and not beyond it.
    MoveTo(Lerp(Vec3(MoveTf->Position(), MoveTf->Depth()), Goal(offset), Clamp01(Smoothing * Time::Delta())));
}

Collider* CameraObject::Pick(std::string_view layer) const {
    // A press on the interface must not reach through to the field.
    if (UIManager::Instance().IsPointerOverUIObject(Input::Pointer())) return nullptr;
    const Vec3 eye(MainCam->GetNode().Position(), MainCam->GetNode().Depth());
    // A point at distance 1 under the pointer gives the direction of the ray from the camera.
    const Vec3 ahead = MainCam->ScreenToWorldPoint(Vec3(Input::Pointer(), 1));
    return Physics::Get().Pick(eye, ahead - eye, PickDistance, Physics::MaskOf({layer})).collider;
}

void CameraObject::FieldObjectClick() const {
    const Collider* hit = Pick("TouchObject");
    auto* roulette = hit ? hit->GetNode().GetAbove<RouletteObject>() : nullptr;
    if (!roulette) return;
    Log::Debug("Selected: {}", roulette->GetNode().Name());
    BattleScreens::OpenRoulette(*roulette);
}

void CameraObject::LobbyTouchUpdate() {
    if (Input::PointerPressed()) GrabBox();
    if (!SelectBox) return;

    if (Input::PointerHeld()) {
        // The offset from GrabBox keeps the box from jumping to the pointer when it is picked up.
        SelectBox->GetNode().SetPosition(PointerAtBox() + SelectObjectOffset);
        UpdateSelectBox();
    } else {
        DropBox(IsUnitOverTargetUI(Input::Pointer()));
    }
}

void CameraObject::GrabBox() {
    const Collider* hit = Pick("BoxObject");
    if (!hit) return;
    // Made at the first grab and kept for later ones. If it fails to load, nothing is selected, so
    // a set SelectBox means that TempBox exists; UpdateSelectBox and DropBox rely on that.
    if (!TempBox) {
        TempBox = Resource::InstantiateAndLoadByArt<BoxObject>(eAssetBundlePathType::Common, "Car/Prefabs/Box");
        if (!TempBox) return;
        TempBox->Refresh(nullptr);
    }

    SelectBox = hit->GetNode().GetAbove<BoxObject>();
    // PointerAtBox reads the depth of SelectBox, so SelectBox must be set before this.
    SelectObjectOffset = SelectBox->GetNode().Position() - PointerAtBox();
    // TempBox goes under the parent of the grabbed box, and its own parent marks the free slot
    // from here on.
    Utility::SetParent(TempBox->GetNode(), SelectBox->GetNode().Parent());
    TempBox->GetNode().MoveToFirst();
    TempBox->SetActive(true);
}

void CameraObject::UpdateSelectBox() {
    const CarBoxList& boxes = PlayManager::Instance().PlayerInfo->BoxInfos;
    const auto dragged = std::ranges::find(boxes, SelectBox.Get(), [](const auto& box) { return box->BoxObj.Get(); });
    if (dragged == boxes.end()) return;

    const float y = SelectBox->GetNode().Position().y;
    for (const auto& box : boxes) {
        Node& node = box->BoxObj->GetNode();
        // Half the height of the other box plus a margin: a sprite 2 high and a BoxSwapOffset.y of
        // 0.25 swap once the centres are within 1.25.
        const float band = box->BoxObj->Sprite->Bounds().Size().y * 0.5f + BoxSwapOffset.y;
        if (box == *dragged || std::abs(y - node.Position().y) > band) continue;

        // Data and view change together: the two boxes trade BoxNum, the other box moves into the
        // free slot, and TempBox takes the slot that it leaves. The dragged node keeps its parent.
        std::swap(box->BoxNum, (*dragged)->BoxNum);
        // Read before TempBox moves, or the slot to fill would be lost.
        Node* freeSlot = TempBox->GetNode().Parent();
        Utility::SetParent(TempBox->GetNode(), node.Parent());
        Utility::SetParent(node, freeSlot);
        // One swap a frame at most, as the free slot has changed and the next frame measures
        // again.
        return;
    }
}

void CameraObject::DropBox(bool isOnTrash) {
    // The column is put back before the trash is asked, which may refuse.
    PlayerCar& car = *UnitManager::Instance().Player;
    car.Info->ResetBoxInfos();
    car.RefreshResources(false);
    // Passes SelectBox on, so it must run before that is cleared.
    if (isOnTrash) OnUnitDroppedOnTarget();
    TempBox->SetActive(false);
    SelectBox = nullptr;
}

bool CameraObject::IsUnitOverTargetUI(Vec2 pointerPosition) {
    return BattleScreens::IsOverTrash(pointerPosition);
}

void CameraObject::OnUnitDroppedOnTarget() const {
    PlayManager::Instance().OnMoveToTrash(SelectBox);
}

Vec2 CameraObject::PointerAtBox() const {
    // Takes the point at the depth of the box, so that the box keeps pace with the pointer.
    // SelectBox must be set.
    return MainCam->ScreenToPlanePoint(Input::Pointer(), SelectBox->GetNode().Depth());
}
