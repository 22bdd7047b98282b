#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Image;

/// One coin, crystal or spark: it is thrown out from where it was won, then drawn to its counter.
class ParticleImage final : public Component {
public:
    Handle<Image> Icon;
    Signal<> lastParticleFinished;

    /// Between two world points among the screens.
    void Burst(Vec2 start, Vec2 attractor);
    /// Ends the flight now, as if it had arrived.
    void Finish();

    void Fields(FieldList& fields) override;

private:
    void OnFrame() override;

    // Ranges, from which each flight draws.
    Vec2 _throwDistance;       // canvas units
    Vec2 _throwAngle;          // degrees
    Vec2 _duration{1};         // seconds
    float _throwShare = 0.4f;  // of the flight's time
    float _endScale = 1;

    Vec2 _start, _apex, _attractor;
    float _flightTime = 0;
    float _elapsed = 0;
};
