/*
 * Moves one float of a set of sprites from a start value to an end value. Start arms the fade,
 * Update advances it by the frame time, and Reset stops it early or at its end.
 */
#include "units/base/HitColor.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace {
constexpr float FlashBlend = 0.2f;
constexpr float FlashSeconds = 0.15f;
}  // namespace

HitColor::HitColor(Property property, float startValue, float endValue, float duration, SpriteList renderers)
    : _renderers(std::move(renderers)),
      _property(property),
      _startValue(startValue),
      _endValue(endValue),
      _duration(duration) {}

HitColor HitColor::Flash(SpriteList renderers) {
    return {&SpriteRenderer::HitBlend, FlashBlend, 0, FlashSeconds, std::move(renderers)};
}

void HitColor::Start() {
    if (_isStart) return;
    // Reset also clears the running flag, so the flag has to be set after it.
    Reset();
    _isStart = true;
}

bool HitColor::Update() {
    if (!_isStart) return false;

    _runtime += Time::Delta();
    // Ending here keeps the ratio below under 1, and a duration of 0 never reaches the division.
    if (_runtime >= _duration) {
        Reset();
        return true;
    }
    // Half-way through a flash, at 0.075 of 0.15 seconds, this gives 0.1.
    Apply(glm::mix(_startValue, _endValue, _runtime / _duration));
    return false;
}

void HitColor::Reset() {
    _isStart = false;
    _runtime = 0;
    Apply(0);
}

void HitColor::Apply(float value) const {
    for (SpriteRenderer* renderer : _renderers) {
        if (renderer) renderer->*_property = value;
    }
}
