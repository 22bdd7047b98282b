/*
 * Reads single colours out of a captured frame and writes the frame as a PNG through stb.
 */
#include "engine/render/Screenshot.h"

#include <stb/stb_image_write.h>

Color Screenshot::At(Vec2 point) const {
    const int x = std::clamp(FloorToInt(point.x), 0, width - 1);
    // Rows run from the top but points from the bottom: at a height of 100, y = 0 reads row 99.
    // Points outside take the nearest edge pixel.
    const int y = height - 1 - std::clamp(FloorToInt(point.y), 0, height - 1);
    const uint8_t* pixel = &pixels[(size_t(y) * width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}
