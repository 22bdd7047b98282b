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
    float unit = -1;  // the texture unit, or -1 for plain white
};

/// The OpenGL side of the `Renderer`: gathers polygons and sends them to the GPU. Needs a current context all its life.
class GlBatch {
public:
    static constexpr int MaxTextures = 8;

    GlBatch();
    ~GlBatch();

    void BeginFrame(const Rect& view, Color background);
    /// `style` holds what all the corners share; `cover` is about the fraction of the view that the polygon takes.
    void Add(const Texture* texture, std::span<const Vertex> corners, BatchVertex style, float cover);
    void Flush();
    /// Sends the frame, and waits until the driver has finished the one before it.
    void EndFrame();
    Screenshot Read(const Rect& view);

    int DrawCalls() const { return _drawCalls; }

private:
    bool ShouldFlushBefore(const Texture* texture, float cover) const;
    int UnitFor(const Texture& texture);
    void UseProgram(size_t textureCount);

    GlTextures _textures;
    std::vector<const Texture*> _bound;  // by texture unit
    std::vector<BatchVertex> _vertices;
    std::vector<uint32_t> _indices;
    float _cover = 0;  // of the gathered polygons, in views
    Vec2 _viewSize{};
    int _drawCalls = 0;

    std::array<unsigned, MaxTextures + 1> _programs{};  // by the number of textures; compiled on first use
    std::array<unsigned, 2> _buffers{};
    void* _lastFrame = nullptr;  // the fence at the end of the frame before
    unsigned _vertexArray = 0;
};
