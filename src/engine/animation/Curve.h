#pragma once

#include <vector>

/// A value over time, given by keys. It holds its first and last values before and after them.
class Curve {
public:
    /// `Smooth` is a cubic that never overshoots a key and comes to rest at each turning point.
    enum class Blend { Smooth, Linear, Step };

    struct Key {
        float time = 0;  // seconds
        float value = 0;
        float slope = 0;  // per second; the curve works it out
    };

    /// `keys` is not empty and its times rise. With `wraps`, a curve that ends on the value it starts with keeps its
    /// pace through the seam.
    Curve(std::vector<Key> keys, Blend blend, bool wraps);

    float At(float time) const;

private:
    std::vector<Key> _keys;
    Blend _blend;
};
