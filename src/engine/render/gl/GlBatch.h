#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlTextures.h"

/// What the shader is told of one corner.
struct BatchVertex {
    Vertex corner{};
    std::array<uint8_t, 4> color{};    // premultiplied
    std::array<uint8_t, 4> outline{};  // premultiplied
    /// A picture: hit blend, greyscale, additive, 0.
    /// A distance field: where the fill's ramp starts, where the outline's does, 0, their slope.
    Vec4 effects{};
    float sampled = 0;  // 1 reads the batch's texture, 0 paints plain white
    /// The texture level of the triangle whose last corner this is. Each triangle of a polygon ends at a corner of its
    /// own, which is the one whose flat values the rasteriser takes.
    float level = 0;
};

/// The texture level at which a triangle samples: the same at each of its pixels, as its mapping is linear. Below 0
/// the full-size level is magnified.
float TextureLevel(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 textureSize);

/// The OpenGL side of the `Renderer`: gathers polygons and sends them to the GPU, a draw call for each run of polygons
/// that use one texture. Needs a current context all its life.
///
/// It is made for software rasterisers, which pay for every pixel: each pixel reads its one texture once, at a level
/// worked out for the whole triangle here rather than from derivatives at every pixel.
class GlBatch {
public:
    GlBatch();
    ~GlBatch();

    void BeginFrame(const Rect& view, Color background);
    /// `style` holds what all the corners share.
    void Add(const Texture* texture, std::span<const Vertex> corners, BatchVertex style);
    void Flush();
    /// Sends the frame, and waits until the driver has finished the one before it.
    void EndFrame();
    Screenshot Read(const Rect& view);

    int DrawCalls() const { return _drawCalls; }

private:
    void Use(const Texture& texture);
    void UseProgram(bool isSampling);

    GlTextures _textures;
    const Texture* _texture = nullptr;  // of the gathered polygons, if any of them reads one
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
    Vec2 _viewSize{};
    int _drawCalls = 0;

    std::array<unsigned, 2> _programs{};  // plain and sampling; compiled on first use
    std::array<unsigned, 2> _buffers{};
    void* _lastFrame = nullptr;  // the fence at the end of the frame before
    unsigned _vertexArray = 0;
};
