#pragma once

#include "battle/effects/BaseSkillObject.h"

class PlayerCar;

/// An enemy's beam at a part of the car. It grows, hurts for as long as its owner holds it, and shrinks.
class BeamSkill final : public BaseSkillObject {
public:
    using BaseSkillObject::StartSkill;

    void UpdateObject() override;
    void StartSkill(Node& parent, Node& targetTf, const SkillTableData* table, float ownerDam);
    /// The owner lets go: the beam stays where it is, shrinks and ends.
    void EndTarget();
    void InvokeEnd() override;

    void Fields(FieldList& fields) override;

private:
    enum class State { Growing = 0, Holding = 1, Shrinking = 2, Ended = 99 };

    /// Turns the beam to its target, and gives its full length.
    float Aim();
    /// Runs the clock for one frame, and gives the share of `duration` that has passed.
    float Progress(float duration);
    void SetLength(float length);

    Handle<Node> _moveTf;         // one unit long, reaching to the left
    float _startDuration = 0.1f;  // seconds
    float _endDuration = 0.1f;
    float _scaleOffset = 1;  // its length for each unit that the target is away along x
    Handle<PlayerCar> _player;
    State _state = State::Ended;
    float _runTime = 0;  // seconds in this state
    TargetHandle<Node> _targetTf;
    Vec2 _targetPos;  // where the target was last seen
};
