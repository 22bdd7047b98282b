/*
 * Keeps a HUD widget over its world target by projecting the target's position into the canvas,
 * once on refresh and then with each `HUDUpdate`.
 */
#include "ui/hud/UIBaseHUD.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

void UIBaseHUD::RefreshUI(const OpenData& data) {
    UIBase::RefreshUI(data);
    MyUpdate();
    FollowTarget();
}

void UIBaseHUD::FollowTarget() {
    if (!TargetTf || !MainCam) return;
    Vec2 point(MainCam->WorldToViewportPoint(Vec3(TargetTf->Position() + Offset, TargetTf->Depth())));
    if (!IsOutScreen) point = glm::clamp(point, MinOffsetScreen, MaxOffsetScreen);
    // The canvas origin is its centre: a viewport x of 0.75 on a canvas 1000 wide gives 250.
    GetNode().SetLocalPosition((point - 0.5f) * CanvasRect->Size());
}

bool UIBaseHUD::HUDUpdate() {
    // Asked before any work, so `MyUpdate` never runs for a target already gone.
    if (IsTargetGone() || IsStopUpdate()) return false;
    MyUpdate();
    if (IsUpdatePosition) FollowTarget();
    return true;
}

void UIBaseHUD::Fields(FieldList& fields) {
    UIBase::Fields(fields);
    fields("Offset", Offset);
    fields("MinOffsetScreen", MinOffsetScreen);
    fields("MaxOffsetScreen", MaxOffsetScreen);
    fields("IsOutScreen", IsOutScreen);
    fields("IsUpdatePosition", IsUpdatePosition);
}
