/*
 * Flies an icon in two phases, out to a random apex and then to the attractor, and raises a signal
 * on arrival. `Burst` draws the random values and resets the clock, and `OnFrame` advances the
 * flight.
 */
#include "ui/hud/ParticleImage.h"

#include "engine/host/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Ease.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

namespace {

const RegisterComponent<ParticleImage> ParticleImageType("ParticleImage");

float DrawFrom(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

}  // namespace

void ParticleImage::Burst(Vec2 start, Vec2 attractor) {
    _start = start;
    const Vec2 direction = DirectionOf(DrawFrom(_throwAngle));
    _apex = start + direction * DrawFrom(_throwDistance);
    _attractor = attractor;
    _flightTime = DrawFrom(_duration);
    _elapsed = 0;
    GetNode().SetPosition(start);
    GetNode().SetLocalScale(0);
}

void ParticleImage::OnFrame() {
    _elapsed += Time::Delta();
    if (_elapsed >= _flightTime) return Finish();

    const float progress = _elapsed / _flightTime;
    const float thrown = Clamp01(progress / _throwShare);
    // With a throw share of 0.4, progress 0.2 gives `thrown` 0.5 and `drawn` 0. At 0.7 the throw
    // is complete and the pull is half way, which the cubic ease turns into 0.125.
    const float drawn = Eased(Ease::InCubic, Clamp01((progress - _throwShare) / (1 - _throwShare)));
    GetNode().SetPosition(glm::mix(glm::mix(_start, _apex, Eased(Ease::OutCubic, thrown)), _attractor, drawn));
    GetNode().SetLocalScale(Eased(Ease::OutBack, thrown) * Lerp(1.0f, _endScale, drawn));
}

void ParticleImage::Finish() {
    // The particle does not hide itself; that is left to the listeners.
    lastParticleFinished.Raise();
}

void ParticleImage::Fields(FieldList& fields) {
    fields("Icon", Icon);
    fields("ThrowDistance", _throwDistance);
    fields("ThrowAngle", _throwAngle);
    fields("Duration", _duration);
    fields("ThrowShare", _throwShare);
    fields("EndScale", _endScale);
}
