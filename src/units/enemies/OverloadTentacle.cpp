/*
 * Moves the arm through one timer and one state. OnEat starts the reach; OnMoveTarget, called each
 * frame, then runs the reach and the haul in turn, and ends in Complete. OnMoveDefault takes the
 * arm from there back to rest. The timer starts again from zero at each of these changes, so every
 * stage measures its own duration.
 */
#include "units/enemies/OverloadTentacle.h"

#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "units/base/BaseUnit.h"

namespace {

const RegisterComponent<OverloadTentacle> OverloadTentacleType("OverloadTentacle");

// A duration of 0 gives 1 at once, since the comparison fails before anything is divided.
float Progress(float time, float duration) {
    return time < duration ? time / duration : 1;
}

}  // namespace

Vec2 OverloadTentacle::SpawnPos() const {
    return _mouthTf->Position();
}

void OverloadTentacle::OnReset() {
    _state = State::Default;
    ResetRotations();
    for (Node* node : _scaleTfs) node->SetLocalScale(1);
}

void OverloadTentacle::OnEat() {
    _currentScaleTime = 0;
    _state = State::ScalingUp;
}

bool OverloadTentacle::OnMoveDefault() {
    // The first call after a haul starts the regrowth by itself; later calls find Default and only
    // advance the timer.
    if (_state != State::Default) {
        _state = State::Default;
        _currentScaleTime = 0;
        ResetRotations();
    }
    _currentScaleTime += Time::Delta();
    const float t = Progress(_currentScaleTime, _defaultScaleDuration);
    for (Node* node : _scaleTfs) node->SetLocalScale(t);
    return t >= 1;
}

bool OverloadTentacle::OnMoveTarget(BaseUnit* unit) {
    _currentScaleTime += Time::Delta();
    const Vec2 root = GetNode().Position();
    const bool isReaching = IsScalingUp();
    const float t = Progress(_currentScaleTime, isReaching ? _upScaleDuration : _downScaleDuration);
    // The fourth power holds the turn back: half way through the haul, t = 0.5 gives only 0.0625.
    if (!isReaching) {
        // It curls up to the mouth only at the end, when it is short.
        RotateTowardsTarget(SpawnPos(), std::pow(t, 4.0f));
        ScaleTentacles(glm::distance(root, SpawnPos()), t);
    } else if (unit) {
        RotateTowardsTarget(unit->Pos(), 1);
        ScaleTentacles(glm::distance(root, unit->Pos()) + _upScaleOffset_01, t);
    }

    const bool hasArrived = t >= 1;
    // The state changes before the prey is placed, so the prey snaps to the holding point in the
    // very frame of the grab. In the last frame of the haul the state is already Complete, and the
    // prey is not moved.
    if (hasArrived) {
        _currentScaleTime = 0;
        _state = isReaching ? State::ScalingDown : State::Complete;
    }
    if (unit && IsScalingDown()) unit->GetNode().SetPosition(_getTf->Position());
    return hasArrived;
}

void OverloadTentacle::Fields(FieldList& fields) {
    fields("ScaleTfs", _scaleTfs);
    fields("RotTfs", _rotTfs);
    fields("RotOffset", _rotOffset);
    fields("GetTf", _getTf);
    fields("MouthTf", _mouthTf);
    fields("UpScaleDuration", _upScaleDuration);
    fields("DownScaleDuration", _downScaleDuration);
    fields("DefaultScaleDuration", _defaultScaleDuration);
    fields("UpScaleOffset", _upScaleOffset_01);
}

void OverloadTentacle::RotateTowardsTarget(Vec2 point, float t) {
    for (size_t i = 0; i < _rotTfs.size(); ++i) {
        Node& node = *_rotTfs[i];
        const float wanted = AngleOf(point - node.Position()) + (i < _rotOffset.size() ? _rotOffset[i] : 0);
        // The remainder picks the shorter way round: from 350 to 10 degrees the difference is
        // -340, which becomes a turn of +20.
        node.SetLocalRotation(node.LocalRotation() + std::remainder(wanted - node.LocalRotation(), 360.0f) * t);
    }
}

void OverloadTentacle::ScaleTentacles(float targetLength, float t) {
    for (Node* node : _scaleTfs) {
        const Vec2 scale = node->LocalScale();
        // The blend starts from the present length, not from the length at the start of the stage,
        // so it closes in faster than t alone suggests and is exact at t = 1.
        node->SetLocalScale({scale.x, Lerp(scale.y, targetLength, t)});
    }
}

void OverloadTentacle::ResetRotations() {
    for (Node* node : _rotTfs) node->SetLocalRotation(0);
}
