/*
 * Steps a particle emitter once a frame while it is alive, and draws the result. OnAfterFrame
 * carries out a pending start through Begin, then Advance ages, moves and removes particles before
 * Emit adds new ones, so newborns start at age 0. Emission follows _clock, which is below zero
 * during the delay and wraps when a looping cycle ends. Particles live in world space, or in the
 * node's own space if _isLocal is set; Spawn and Draw must agree on which.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/effects/Ramp.h"
#include "engine/render/sprites/SpriteDrawing.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace {

const RegisterComponent<ParticleSystem> ParticleSystemType("ParticleSystem");

constexpr size_t MaxParticles = 1000;     // of one system
constexpr float PrewarmStep = 1.0f / 30;  // seconds

}  // namespace

void ParticleSystem::Play() {
    if (_isEmitting && _loops) return;
    _isEmitting = _isStarting = true;
}

void ParticleSystem::OnEnable() {
    if (_autoPlay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnAfterFrame() {
    if (!IsAlive()) return;
    if (std::exchange(_isStarting, false)) Begin();
    Advance(Time::Delta());
}

// Not part of Play, because an effect is often played first and put in its place afterwards.
void ParticleSystem::Begin() {
    _clock = -_delay;
    _owed = 0;
    _hasBurst = false;
    _lastPosition = GetNode().Position();

    // The game's random numbers are left alone, so that retouching an effect cannot change a seeded run.
    std::seed_seq seed{size_t(Time::Frame()), std::hash<float>()(_lastPosition.x), std::hash<float>()(_lastPosition.y),
                       std::hash<std::string>()(GetNode().Name())};
    _random.seed(seed);

    // The node stands still during these steps, so PerUnit adds nothing. The delay uses up part of
    // them: with a delay of 0.5, a prewarm of 2 leaves about 1.5 seconds of emission.
    for (float passed = 0; passed < _prewarm; passed += PrewarmStep) Advance(PrewarmStep);
}

void ParticleSystem::Advance(float seconds) {
    // The exponential makes drag independent of the step: two half steps slow a particle as much
    // as one whole step.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= _gravity * particle.scale * seconds;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_isEmitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    const Vec2 position = GetNode().Position();
    // Updated before the delay is checked, so that moves made during the delay are not paid out as
    // PerUnit particles later.
    const Vec2 travel = position - std::exchange(_lastPosition, position);
    _clock += seconds;
    if (_clock < 0) return;

    if (!std::exchange(_hasBurst, true)) {
        for (int left = RoundToInt(Pick(_burst)); left > 0; --left) Spawn({});
    }
    // Only time after the delay counts: a step of 0.5 that takes the clock from -0.25 to 0.25 adds
    // 2 particles at a rate of 8, not 4.
    _owed += _rate * std::min(seconds, _clock) + _perUnit * glm::length(travel);
    const int count = std::min(FloorToInt(_owed), int(MaxParticles));
    // Just the fraction carries over, 0.7 of 2.7; what the cap cut off is dropped.
    _owed -= std::floor(_owed);
    // Four particles get lags of 3/4, 1/2, 1/4 and 0 of the travel.
    for (int left = count; left > 0; --left) Spawn(travel * (float(left - 1) / float(count)));

    if (_clock < _duration) return;
    _isEmitting = _loops;
    _hasBurst = false;
    // Keeping the remainder holds loops in time: 1.02 in a cycle of 1 goes on from 0.02. A
    // duration of 0 would make fmod return NaN.
    _clock = _duration > 0 ? std::fmod(_clock, _duration) : 0;
}

/// `lag` moves the particle back along the emitter's path, so that a fast one leaves a line rather than clumps.
void ParticleSystem::Spawn(Vec2 lag) {
    // Without sprites the modulo below would divide by zero.
    if (_particles.size() >= MaxParticles || _sprites.empty()) return;
    const Affine emitter = _isLocal ? Affine() : GetNode().World();
    const Vec2 heading = DirectionOf(_direction + _spread * Pick({-0.5f, 0.5f}));
    const Vec2 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};

    Particle& particle = _particles.emplace_back();
    particle.position = emitter.Point(_box * inBox + heading * Pick(_radius)) - (_isLocal ? Vec2() : lag);
    particle.velocity = emitter.Vector(heading * Pick(_speed));
    particle.life = std::max(Pick(_life), 1e-3f);
    particle.size = Pick(_size);
    // An aligned particle gets its angle from its velocity in Draw, which already includes the
    // emitter's turn; adding it here would count it twice.
    particle.rotation = Pick(_rotation) + (_aligns ? 0 : AngleOf(emitter.x));
    particle.spin = Pick(_spin);
    // The root of the area factor: scales of 2 and 8 give 4, and a mirrored emitter stays valid.
    particle.scale = std::sqrt(std::abs(emitter.Determinant()));
    particle.sprite = _sprites[_random() % _sprites.size()];
    if (!_colors.empty()) particle.color = _colors[_random() % _colors.size()];
}

float ParticleSystem::Pick(Vec2 range) {
    return Lerp(range.x, range.y, std::uniform_real_distribution<float>()(_random));
}

void ParticleSystem::Draw(const DrawView& view) {
    if (_particles.empty()) return;
    const Affine toScreen = _isLocal ? view.toScreen * GetNode().World() : view.toScreen;
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.life;
        // With 4 sprites a t of 0.6 shows index 2; the min catches a product that rounds up to the
        // sprite count.
        const size_t frame = std::min<size_t>(ToInt(t * float(_sprites.size())), _sprites.size() - 1);
        const Sprite& sprite = _isFlipbook ? *_sprites[frame] : *particle.sprite;

        Color color = Tint * particle.color * SampleRamp(_colorOverLife, t, Color());
        color.a *= SampleRamp(_alphaOverLife, t, 1.0f) * view.alpha;
        const float size = particle.size * SampleRamp(_sizeOverLife, t, 1.0f);
        const float length = particle.scale + _stretch * glm::length(particle.velocity);
        const float angle = particle.rotation + (_aligns ? AngleOf(particle.velocity) : 0);
        const Affine placement = Affine::Of(particle.position, angle, Vec2(length, particle.scale) * size);
        DrawSprite(view.renderer, sprite, toScreen * placement, sprite.Bounds(),
                   {.tint = color, .additive = _additive});
    }
}

void ParticleSystem::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Required("Sprites", _sprites);
    fields("Flipbook", _isFlipbook);
    fields("AutoPlay", _autoPlay);
    fields("Delay", _delay);
    fields("Duration", _duration);
    fields("Loop", _loops);
    fields("Prewarm", _prewarm);
    fields("Burst", _burst);
    fields("Rate", _rate);
    fields("PerUnit", _perUnit);
    fields("Radius", _radius);
    fields("Box", _box);
    fields("Direction", _direction);
    fields("Spread", _spread);
    fields("Life", _life);
    fields("Speed", _speed);
    fields("Size", _size);
    fields("Rotation", _rotation);
    fields("Spin", _spin);
    fields("Tint", Tint);
    fields("Colors", _colors);
    fields("SizeOverLife", _sizeOverLife);
    fields("ColorOverLife", _colorOverLife);
    fields("AlphaOverLife", _alphaOverLife);
    fields("Gravity", _gravity);
    fields("Drag", _drag);
    fields("Align", _aligns);
    fields("Stretch", _stretch);
    fields("Additive", _additive);
    fields("Local", _isLocal);
}
