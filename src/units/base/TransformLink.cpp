/*
 * Makes a node follow a target node by copying its position, rotation and scale; without a target
 * it does nothing.
 */
#include "units/base/TransformLink.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace {
const RegisterComponent<TransformLink> TransformLinkType("TransformLink");
}

void TransformLink::Fields(FieldList& fields) {
    fields("Target", _target);
    fields("IsLocal", _isLocal);
}

void TransformLink::OnAfterFrame() {
    if (!_target) return;

    Node& node = GetNode();
    if (_isLocal) {
        // Local values are copied unconverted, so nodes under differently placed parents end up
        // apart in the world.
        node.SetLocalPosition(_target->LocalPosition());
        node.SetLocalRotation(_target->LocalRotation());
    } else {
        node.SetPosition(_target->Position());
        node.SetRotation(_target->Rotation());
    }
    node.SetLocalScale(_target->LocalScale());
}
