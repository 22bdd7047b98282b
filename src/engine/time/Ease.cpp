/*
 * Computes easing curves from one "in" function per family, which Eased mirrors to get the "out"
 * and "in-out" forms. The order of the table must match that of the enumeration.
 */
#include "engine/time/Ease.h"

#include "engine/base/Math.h"

namespace {

// Four parabolas that meet at 1: the first gives 7.5625 * (4/11)^2 = 1, and the second falls from
// there to 0.75 and back.
float BounceOut(float t) {
    const auto arc = [t](float centre, float lift) { return 7.5625f * (t - centre) * (t - centre) + lift; };
    if (t < 4 / 11.0f) return arc(0, 0);
    if (t < 8 / 11.0f) return arc(6 / 11.0f, 0.75f);
    if (t < 10 / 11.0f) return arc(9 / 11.0f, 0.9375f);
    return arc(21 / 22.0f, 0.984375f);
}

// The "in" form of each family, in the order of the enumeration. The other two forms are its mirror images.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are returned exactly, as some curves, such as the exponential one, miss 0 slightly.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutQuad is 5, so the index is 4: family 1, form 1.
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
