#pragma once

#include <cstdint>
#include <vector>

/// A single-channel picture, rows from the top.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns anti-aliased coverage into a signed distance field that is `shrink` times smaller each way, in linear time.
/// The shape's edge becomes one half; 0 is `spread` pixels of the result outside it and 255 as far inside.
GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, float spread);
