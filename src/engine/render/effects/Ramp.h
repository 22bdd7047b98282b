#pragma once

#include <vector>

#include "engine/base/Math.h"

/// The value at `t` (0 to 1) on straight lines through evenly spaced `keys`, or `fallback` when there are none.
template <class T>
T SampleRamp(const std::vector<T>& keys, float t, const T& fallback) {
    if (keys.empty()) return fallback;
    const float place = Clamp01(t) * float(keys.size() - 1);
    const size_t index = ToInt(place);
    return index + 1 < keys.size() ? Lerp(keys[index], keys[index + 1], place - float(index)) : keys.back();
}
