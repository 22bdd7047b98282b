/*
 * Measures, for every pixel of a glyph picture, how far it lies from the shape and from the ground
 * around it, then averages the difference into a smaller picture. Both distance grids start with
 * values at the edge pixels and Far elsewhere, or 0 where the pixel already belongs. One transform
 * object serves both grids, reusing its line buffers.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands for "no edge known yet". It is finite because two infinities would subtract to NaN in the
// crossing below.
constexpr float Far = 1e10f;

/// The squared Euclidean distance transform: the lower envelope of one parabola per pixel, by columns, then by rows.
class DistanceTransform {
public:
    DistanceTransform(int width, int height)
        : _width(width),
          _height(height),
          _line(std::max(width, height)),
          _apex(_line.size()),
          _from(_line.size() + 1) {}

    void Apply(std::vector<float>& grid) {
        for (int x = 0; x < _width; ++x) ApplyToLine(&grid[x], _width, _height);
        for (int y = 0; y < _height; ++y) ApplyToLine(&grid[y * _width], 1, _width);
    }

private:
    // Replaces each value by the minimum over the line of value plus squared distance. The line is
    // copied first because the results overwrite it in place.
    void ApplyToLine(float* values, int stride, int length) {
        for (int i = 0; i < length; ++i) _line[i] = values[i * stride];
        _apex[0] = 0;
        _from[0] = -Far;
        _from[1] = Far;
        for (int i = 1, top = 0; i < length; ++i) {
            float crossing = 0;
            do {
                const int apex = _apex[top];
                // Where the new parabola meets the top one: apexes at 0 and 4 with heights 0 and 8
                // cross at (8 + 16) / 8 = 3. If that is no later than the top one's own start, the
                // top one is nowhere lowest and is dropped, which keeps the starts ascending.
                crossing = (_line[i] - _line[apex] + float(i * i - apex * apex)) / float(2 * (i - apex));
            } while (crossing <= _from[top] && --top >= 0);
            _apex[++top] = i;
            _from[top] = crossing;
            _from[top + 1] = Far;
        }
        // The starts ascend, so `part` only moves forward; the closing Far stops it at the last
        // parabola.
        for (int i = 0, part = 0; i < length; ++i) {
            while (_from[part + 1] < float(i)) ++part;
            const int apex = _apex[part];
            values[i * stride] = _line[apex] + float((i - apex) * (i - apex));
        }
    }

    int _width;
    int _height;
    std::vector<float> _line;
    std::vector<int> _apex;    // of each parabola of the envelope
    std::vector<float> _from;  // where each becomes the lowest
};

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, float spread) {
    std::vector<float> toShape(coverage.pixels.size());
    std::vector<float> toGround(coverage.pixels.size());
    for (std::size_t i = 0; i < coverage.pixels.size(); ++i) {
        const int value = coverage.pixels[i];
        // Partial coverage tells how far the edge passes from the pixel's centre.
        const float outside = 0.5f - float(value) / 255;
        // A value of 51 is 0.2 covered, so the edge is 0.3 outside the centre: toShape gets 0.09
        // and toGround 0. For 204 it is the other way round.
        toShape[i] = value == 0 ? Far : outside > 0 ? outside * outside : 0;
        toGround[i] = value == 255 ? Far : outside < 0 ? outside * outside : 0;
    }
    DistanceTransform transform(coverage.width, coverage.height);
    transform.Apply(toShape);
    transform.Apply(toGround);

    // The division rounds down, so leftover columns and rows are dropped and every sample below
    // stays inside the picture.
    GreyImage field{coverage.width / shrink, coverage.height / shrink, {}};
    field.pixels.reserve(field.width * field.height);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float sum = 0;
            for (int sample = 0; sample < shrink * shrink; ++sample) {
                const int i = (y * shrink + sample / shrink) * coverage.width + x * shrink + sample % shrink;
                sum += std::sqrt(toGround[i]) - std::sqrt(toShape[i]);
            }
            // Two factors of `shrink` average the samples and the third turns source pixels into
            // result pixels. With shrink 2 and spread 12, four samples 6 deep give 24 / 8 = 3,
            // then 0.5 + 3 / 24 = 0.625, stored as 159.
            const float depth = sum / float(shrink * shrink * shrink);
            const float value = std::clamp(0.5f + depth / (2 * spread), 0.0f, 1.0f);
            field.pixels.push_back(static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    }
    return field;
}
