#pragma once

#include <random>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/sprites/Sprite.h"

/// Emits, moves and draws short-lived sprites. The fields are explained in docs/art.md; a `Vec2` among them is a range
/// from x to y unless it says otherwise. Disabling the system removes its particles.
class ParticleSystem final : public Drawable {
public:
    /// Starts a cycle of emission at the end of this frame. A looping system that is emitting carries on.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop() { _isEmitting = false; }
    /// Removes the particles.
    void Clear() { _particles.clear(); }

    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }

    Color Tint;  // over all the particles

    void Draw(const DrawView& view) override;
    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 0;
        float size = 0, rotation = 0, spin = 0;
        float scale = 1;  // of the emitter when it was born
        Color color;
        const Sprite* sprite = nullptr;
    };

    void Begin();
    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn(Vec2 lag);
    float Pick(Vec2 range);

    std::vector<const Sprite*> _sprites;
    bool _isFlipbook = false;
    bool _autoPlay = true;
    float _delay = 0;
    float _duration = 1;
    bool _loops = false;
    float _prewarm = 0;
    Vec2 _burst;
    float _rate = 0;
    float _perUnit = 0;
    Vec2 _radius;
    Vec2 _box;  // width and height
    float _direction = 90;
    float _spread = 360;
    Vec2 _life{1}, _speed, _size{1}, _rotation, _spin;
    std::vector<Color> _colors;
    std::vector<float> _sizeOverLife, _alphaOverLife;
    std::vector<Color> _colorOverLife;
    float _gravity = 0;
    float _drag = 0;
    bool _aligns = false;
    float _stretch = 0;
    float _additive = 0;
    bool _isLocal = false;

    std::vector<Particle> _particles;  // oldest first
    bool _isEmitting = false;
    bool _isStarting = false;
    bool _hasBurst = false;  // in this cycle
    float _clock = 0;        // seconds into the cycle; negative during the delay
    float _owed = 0;         // the fraction of a particle that the rates have built up
    Vec2 _lastPosition;
    std::minstd_rand _random;
};
