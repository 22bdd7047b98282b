/*
 * Evaluates keyed values over time. The constructor works out a slope for the inner keys, and for
 * the seam of a wrapping curve, and `At` finds the two keys around a time and blends between them.
 */
#include "engine/animation/Curve.h"

#include <utility>

namespace {

float Pace(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean is at most twice the gentler pace, which keeps the cubic between its keys.
float SlopeBetween(float before, float after) {
    // Paces of 1 and 3 give 6 / 4 = 1.5. At a turning point or beside a flat stretch the slope is
    // 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Blend blend, bool wraps) : _keys(std::move(keys)), _blend(blend) {
    const size_t last = _keys.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        _keys[i].slope = SlopeBetween(Pace(_keys[i - 1], _keys[i]), Pace(_keys[i], _keys[i + 1]));
    }
    if (wraps && last > 0 && _keys[0].value == _keys[last].value) {
        _keys[0].slope = SlopeBetween(Pace(_keys[last - 1], _keys[last]), Pace(_keys[0], _keys[1]));
        _keys[last].slope = _keys[0].slope;
    }
}

float Curve::At(float time) const {
    // These two checks also guarantee that the search below finds a later key before the end.
    if (time >= _keys.back().time) return _keys.back().value;
    if (time <= _keys.front().time) return _keys.front().value;

    size_t next = 1;
    while (_keys[next].time <= time) ++next;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    if (_blend == Blend::Step) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    if (_blend == Blend::Linear) return from.value + rise * t;
    // The first part eases between the values, the second bends it to the slopes. With rise and
    // span 1, slopes 1 and 0 and t 0.5, that is 0.5 + 0.125.
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
}
