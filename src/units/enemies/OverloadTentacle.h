#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class BaseUnit;

/// The tentacle eater's arm. It stretches to a prey, hauls it to the mouth and grows back, one call a frame.
class OverloadTentacle final : public Component {
public:
    enum class State { ScalingUp, ScalingDown, Default, Complete };

    /// Where what was eaten comes out again.
    Vec2 SpawnPos() const;
    bool IsScalingUp() const { return _state == State::ScalingUp; }
    bool IsScalingDown() const { return _state == State::ScalingDown; }

    /// Back to rest, at once.
    void OnReset();
    /// Starts to reach.
    void OnEat();
    /// Grows from nothing to its size at rest. True when it is there.
    bool OnMoveDefault();
    /// True when it has reached `unit`, and again when it has hauled it in. While it hauls, `unit` may be null.
    bool OnMoveTarget(BaseUnit* unit);

    void Fields(FieldList& fields) override;

private:
    /// Turns `t` of the way from where it points.
    void RotateTowardsTarget(Vec2 point, float t);
    /// Stretches `t` of the way from its present length.
    void ScaleTentacles(float targetLength, float t);
    void ResetRotations();

    std::vector<Handle<Node>> _scaleTfs;  // each one unit long at rest, and stretched along its y
    std::vector<Handle<Node>> _rotTfs;
    std::vector<float> _rotOffset;  // degrees, for each of `_rotTfs`
    Handle<Node> _getTf;            // where the prey is held
    Handle<Node> _mouthTf;
    float _upScaleDuration = 0;  // seconds
    float _downScaleDuration = 0;
    float _defaultScaleDuration = 0;
    float _upScaleOffset_01 = -3.5f;  // added to the reach

    float _currentScaleTime = 0;
    State _state = State::Default;
};
