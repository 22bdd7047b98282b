#include "engine/render/Texture.h"

#include <algorithm>

#include <zstd.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

Texture::Texture(int width, int height, std::filesystem::path file)
    : _width(width), _height(height), _file(std::move(file)) {}

Texture::Texture(int width, int height) : _width(width), _height(height), _channel(size_t(width) * height) {}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> block) {
    const bool fits = std::min({x, y, width, height}) >= 0 && x + width <= _width && y + height <= _height;
    if (!IsSingleChannel() || !fits || std::ssize(block) < width * height) Log::Fatal("write outside a texture");

    for (int row = 0; row < height; ++row) {
        std::ranges::copy(block.subspan(size_t(row) * width, width), _channel.begin() + (y + row) * _width + x);
    }
    auto& [first, end] = _staleRows;
    first = first == end ? y : std::min(first, y);
    end = std::max(end, y + height);
}

std::vector<uint8_t> Texture::ReadPage() const {
    std::vector<uint8_t> pixels(size_t(_width) * _height * 4);
    const std::string packed = ReadFile(_file).value_or("");
    if (ZSTD_decompress(pixels.data(), pixels.size(), packed.data(), packed.size()) != pixels.size()) {
        Log::Error("{}: the baked page is missing or damaged", _file.string());
        std::ranges::fill(pixels, 0);
    }
    return pixels;
}
