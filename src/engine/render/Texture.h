#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <utility>
#include <vector>

/// A picture that can be drawn from: a baked atlas page, or a single-channel canvas that is filled at run time.
/// It needs no graphics context; the renderer copies it to the GPU when it is first drawn. Rows run from the top.
class Texture {
public:
    /// A baked page. The file is not read until the page is drawn.
    Texture(int width, int height, std::filesystem::path file);
    /// A single channel, all zero.
    Texture(int width, int height);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsSingleChannel() const { return _file.empty(); }

    /// Replaces a block of a single-channel texture with `width` x `height` bytes.
    void Write(int x, int y, int width, int height, std::span<const uint8_t> block);

private:
    friend class GlTextures;

    /// Hands on premultiplied RGBA `rows` at a time from `first`, top to bottom, so that a whole page never sits in
    /// memory beside its GPU copy. A page that cannot be read is logged and comes out clear.
    void ReadPage(const std::function<void(int first, int rows, const uint8_t* pixels)>& take) const;

    static inline uint64_t _lastId = 0;

    uint64_t _id = ++_lastId;  // never reused, unlike an address
    int _width;
    int _height;
    std::filesystem::path _file;
    std::vector<uint8_t> _channel;
    mutable std::pair<int, int> _staleRows;  // [first, second) were written since the last upload
};
