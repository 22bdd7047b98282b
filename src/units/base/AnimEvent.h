#pragma once

#include "engine/scene/Component.h"

/// Receives the events of a model's clips.
class IAnimTarget {
public:
    virtual void OnFire() = 0;
    virtual void OnSpawn() = 0;

protected:
    ~IAnimTarget() = default;
};

/// Forwards "OnFire" and "OnSpawn" from the animator on its node to a component elsewhere, as a rule the unit above.
class AnimEvent final : public Component {
public:
    /// `target` must be an `IAnimTarget`.
    void Init(Component& target) { _Target = target; }
    void OnFire();
    void OnSpawn();

    void Fields(FieldList& fields) override;

    Handle<Node> TargetObj;  // optional: where the target is

private:
    void OnCreate() override;

    Handle<Component> _Target;
};
