#pragma once

#include "engine/base/Enum.h"

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// Maps progress from 0 to 1 onto a curve with the same ends. The back and elastic curves overshoot in between.
float Eased(Ease ease, float t);
