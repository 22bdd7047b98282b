#pragma once

#include "ui/UIBase.h"

class Camera;

/// A widget of the HUD that follows an object of the battle. `UIManager::CreateHUD` hands one out, and it goes back to
/// the pool by itself when it is finished or its target is gone.
class UIBaseHUD : public UIBase {
public:
    Handle<Camera> MainCam;  // the battle's
    Handle<Node> CanvasRect;
    TargetHandle<Node> TargetTf;
    Vec2 Offset;              // world units
    Vec2 MinOffsetScreen{0};  // fractions of the view, within which it stays unless `IsOutScreen`
    Vec2 MaxOffsetScreen{1};
    bool IsOutScreen = true;
    bool IsUpdatePosition = true;

    void RefreshUI(const OpenData& data) override;

    /// It has nothing more to show.
    virtual bool IsStopUpdate() const { return false; }
    /// The target has been destroyed, pooled or hidden.
    virtual bool IsTargetGone() const { return !TargetTf || !TargetTf->IsActiveInScene(); }
    virtual void FollowTarget();
    virtual void MyUpdate() {}
    /// One frame's work; false, without any, once the widget has stopped.
    bool HUDUpdate();

    void Fields(FieldList& fields) override;
};
