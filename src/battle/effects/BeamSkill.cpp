/*
 * Drives a beam through its states: it grows to its target, hurts the car on each tick while held,
 * shrinks after EndTarget, and then stays in Ended while it fades. UpdateObject aims first in
 * every state, because the length depends on where the target is now. Ticks use the clock of the
 * base class, while _runTime times the growing and the shrinking.
 */
#include "battle/effects/BeamSkill.h"

#include "battle/field/UnitManager.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "framework/utility/Utility.h"
#include "units/car/PlayerCar.h"

namespace {

const RegisterComponent<BeamSkill> BeamSkillType("BeamSkill");

}  // namespace

void BeamSkill::StartSkill(Node& parent, Node& targetTf, const SkillTableData* table, float ownerDam) {
    Utility::SetParent(GetNode(), &parent);
    StartSkill(table, ownerDam);
    _targetTf = targetTf;
    _player = UnitManager::Instance().Player;
    _state = State::Growing;
    _runTime = 0;
    // Turns the beam at once. The length it returns is not needed, as the beam starts one unit
    // long.
    Aim();
    SetLength(1);
    _particles.Play();
}

void BeamSkill::UpdateObject() {
    const float length = Aim();
    switch (_state) {
        case State::Growing: {
            const float grown = Progress(_startDuration);
            // With a full length of 5 and half the time gone, the beam is 1 + (5 - 1) * 0.5 = 3
            // long.
            SetLength(Lerp(1.0f, length, grown));
            if (grown >= 1) {
                _state = State::Holding;
                // Holding leaves this clock alone, so the zero lasts until the beam shrinks.
                _runTime = 0;
            }
            break;
        }
        case State::Holding:
            SetLength(length);
            if (Tick()) {
                if (_player) Hurt(*_player, _targetPos);
                ShowHitEffect();
            }
            break;
        case State::Shrinking: {
            const float shrunk = Progress(_endDuration);
            SetLength(length * (1 - shrunk));
            if (shrunk >= 1) InvokeEnd();
            break;
        }
        case State::Ended: break;
    }
}

void BeamSkill::EndTarget() {
    // A fading beam must not go back to shrinking, or it would end a second time.
    if (_state == State::Ended) return;
    _state = State::Shrinking;
    GetNode().SetParent(nullptr, Keep::World);
}

void BeamSkill::InvokeEnd() {
    _state = State::Ended;
    BaseSkillObject::InvokeEnd();
}

float BeamSkill::Aim() {
    // Once the target is gone, its last position keeps the beam aimed.
    if (_targetTf) _targetPos = _targetTf->Position();
    const Vec2 away = _moveTf->Position() - _targetPos;
    // The beam reaches to the left of its node, so it turns by the direction away from the target:
    // a target straight to the left gives an angle of 0.
    _moveTf->SetRotation(AngleOf(away));
    return _scaleOffset * std::abs(away.x);
}

float BeamSkill::Progress(float duration) {
    _runTime += Time::Delta();
    // The comparison comes first, so a duration of 0 gives 1 and is never divided by.
    return _runTime >= duration ? 1 : _runTime / duration;
}

void BeamSkill::SetLength(float length) {
    _moveTf->SetLocalScale({length, 1});
}

void BeamSkill::Fields(FieldList& fields) {
    fields("MoveTf", _moveTf);
    fields("StartDuration", _startDuration);
    fields("EndDuration", _endDuration);
    fields("ScaleOffset", _scaleOffset);
}
