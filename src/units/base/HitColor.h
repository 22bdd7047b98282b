#pragma once

#include <vector>

#include "engine/base/Object.h"

class SpriteRenderer;

using SpriteList = std::vector<Handle<SpriteRenderer>>;

/// A timed fade of one drawing value on a set of sprites: the flash of a hit, or the fading of a corpse. When it ends,
/// the value is 0 again.
class HitColor {
public:
    using Property = float SpriteRenderer::*;

    HitColor() = default;
    HitColor(Property property, float startValue, float endValue, float duration, SpriteList renderers);
    /// The short white flash with which units answer a hit.
    static HitColor Flash(SpriteList renderers);

    bool IsStart() const { return _isStart; }
    /// Ignored while it runs.
    void Start();
    /// Once a frame. True on the frame in which it ends.
    bool Update();
    void Reset();

private:
    void Apply(float value) const;

    SpriteList _renderers;
    Property _property = nullptr;
    float _startValue = 0;
    float _endValue = 0;
    float _duration = 0;  // seconds
    float _runtime = 0;
    bool _isStart = false;
};
