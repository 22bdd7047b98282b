#include "ui/UICanvasData.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"

namespace {

const RegisterComponent<UICanvasData> UICanvasDataType("UICanvasData");

}  // namespace

void UICanvasData::Fields(FieldList& fields) {
    fields("Canvas_00", Canvas_00);
    fields("Canvas_01", Canvas_01);
    fields("Canvas_02", Canvas_02);
    fields("Canvas_03", Canvas_03);
    fields("Canvas_MAX", Canvas_MAX);
    fields("Cam", Cam);
}
