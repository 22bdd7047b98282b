#pragma once

#include "engine/scene/Component.h"

/// Copies another node's placement to its own every frame, once the animators have posed it.
class TransformLink final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnAfterFrame() override;

    Handle<Node> _target;
    bool _isLocal = true;  // else the position and rotation in the world; the scale is always the local one
};
