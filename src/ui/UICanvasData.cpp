/*
 * Translates the layers that screens ask for into the fewer canvases that exist.
 */
#include "ui/UICanvasData.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"

namespace {

const RegisterComponent<UICanvasData> UICanvasDataType("UICanvasData");

}  // namespace

// `Main` and `Page` share a canvas, as do `SystemPopup` and `System`. Within one, the order of
// siblings decides what lies in front. `Canvas_MAX` belongs to no layer and is reached only
// through its field.
Canvas* UICanvasData::CanvasOf(eCanvasType canvas) const {
    switch (canvas) {
        case eCanvasType::HUD: return Canvas_00;
        case eCanvasType::Main:
        case eCanvasType::Page: return Canvas_01;
        case eCanvasType::Popup: return Canvas_02;
        case eCanvasType::SystemPopup:
        case eCanvasType::System: return Canvas_03;
        default: return nullptr;
    }
}

void UICanvasData::Fields(FieldList& fields) {
    fields("Canvas_00", Canvas_00);
    fields("Canvas_01", Canvas_01);
    fields("Canvas_02", Canvas_02);
    fields("Canvas_03", Canvas_03);
    fields("Canvas_MAX", Canvas_MAX);
    fields("Cam", Cam);
}
