/*
 * Follows a target at an offset and emits a trail until its timer ends it. Run may be called on a
 * reused object, so it switches emission back on after End has switched it off.
 */
#include "battle/projectiles/TrailObject.h"

#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"

namespace {

const RegisterComponent<TrailObject> TrailObjectType("TrailObject");

}  // namespace

void TrailObject::Run(Node& target) {
    _target = target;
    if (_renderer) _renderer->Emitting = true;
    GetNode().SetLocalScale(_scale);
    // Places the trail at the target now and not at the next update.
    UpdateObject();
    Timers::After(*this, _duration, [this] { End(); });
}

void TrailObject::UpdateObject() {
    // Without a target the trail stays where it last was.
    if (_target) GetNode().SetPosition(_target->Position() + _offset);
}

void TrailObject::End() {
    if (_renderer) _renderer->Emitting = false;
    PoolObject::End();
}

void TrailObject::Fields(FieldList& fields) {
    fields("Duration", _duration);
    fields("Offset", _offset);
    fields("Scale", _scale);
    fields.Optional("Renderer", _renderer);
}
