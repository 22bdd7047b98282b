/*
 * Keeps a texture's data on the CPU side: a single channel written in blocks, with the changed
 * rows noted for the next upload, or a page file that zstd unpacks band by band. When a page turns
 * out to be bad, ReadPage starts again from row 0 with zeros, so the receiver must accept rows
 * that it was already given.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <memory>

#include <zstd.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

constexpr int BandRows = 64;

}  // namespace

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
    // An empty range takes the block's first row, as a minimum with its old start of 0 would mark
    // rows that were not written. Writing rows 10 to 14 and then 20 to 22 gives [10, 23), the gap
    // included.
    first = first == end ? y : std::min(first, y);
    end = std::max(end, y + height);
}

void Texture::ReadPage(const std::function<void(int first, int rows, const uint8_t* pixels)>& take) const {
    const size_t rowSize = size_t(_width) * 4;
    std::vector<uint8_t> band(rowSize * size_t(std::min(BandRows, _height)));
    // A missing file becomes an empty stream, which yields too few bytes for the first band and
    // ends up on the same path as a damaged one.
    const std::string packed = ReadFile(_file).value_or("");
    const std::unique_ptr<ZSTD_DStream, size_t (*)(ZSTD_DStream*)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    // Fills `out`, and says whether the stream is still sound.
    const auto decode = [&](ZSTD_outBuffer& out) {
        for (size_t left = 1; left != 0;) {
            const size_t before = in.pos + out.pos;
            left = ZSTD_decompressStream(stream.get(), &out, &in);
            if (ZSTD_isError(left)) return false;
            // Stops when the band is full, or when a pass moved neither input nor output; a file
            // that was cut short would otherwise loop forever.
            if (out.pos == out.size || in.pos + out.pos == before) return true;
        }
        return true;
    };
    int first = 0;
    for (; first < _height; first += BandRows) {
        const int rows = std::min(BandRows, _height - first);
        ZSTD_outBuffer out{band.data(), rowSize * size_t(rows), 0};
        if (!decode(out) || out.pos < out.size) break;
        take(first, rows, band.data());
    }
    // The stream must end with the last row.
    uint8_t beyond = 0;
    ZSTD_outBuffer rest{&beyond, 1, 0};
    // Asks for one byte more than the page holds. A sound file gives none and has been read to its
    // end, while one with surplus data counts as damaged.
    if (first >= _height && decode(rest) && rest.pos == 0 && in.pos == in.size) return;

    Log::Error("{}: the baked page is missing or damaged", _file.string());
    std::ranges::fill(band, 0);
    for (first = 0; first < _height; first += BandRows) take(first, std::min(BandRows, _height - first), band.data());
}
