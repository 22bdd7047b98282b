#pragma once

#include "engine/scene/Component.h"
#include "ui/UIType.h"

class Camera;
class Canvas;

/// The root of the interface: its canvases, from back to front, and the camera that converts points for them.
class UICanvasData final : public Component {
public:
    static constexpr const char* NodeName = "CanvasData(Clone)";

    Handle<Canvas> Canvas_00;   // HUD
    Handle<Canvas> Canvas_01;   // Main and Page
    Handle<Canvas> Canvas_02;   // Popup
    Handle<Canvas> Canvas_03;   // SystemPopup and System
    Handle<Canvas> Canvas_MAX;  // above every layer
    Handle<Camera> Cam;

    Canvas* CanvasOf(eCanvasType canvas) const;
    void Fields(FieldList& fields) override;
};
