#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Math.h"

/// A drawn frame: opaque RGBA, rows from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// The pixel at a screen point (y up).
    Color At(Vec2 point) const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};
