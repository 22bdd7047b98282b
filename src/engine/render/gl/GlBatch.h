#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/Occlusion.h"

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

/// What the polygons of a draw call use, from which its shader is made.
struct RunShading {
    bool reads = false;     // a texture
    bool plain = false;     // plain white beside a texture
    bool pictures = false;  // polygons that multiply the texture by their colour
    bool effects = false;   // hit blend, greyscale or additive light on a picture
    bool fields = false;    // distance fields

    int Key() const { return reads | (reads && plain) << 1 | pictures << 2 | effects << 3 | fields << 4; }
    static constexpr int Keys = 1 << 5;
};

/// How the texture coordinates of a triangle change along the screen's x and y: the same at each of its pixels, as
/// its mapping is linear. None for a triangle that has no area.
struct UvSlope {
    Vec2 alongX;
    Vec2 alongY;
};
std::optional<UvSlope> UvSlopeOf(const Vertex& a, const Vertex& b, const Vertex& c);

/// The texture level at which a triangle samples: the same at each of its pixels, as its mapping is linear. Below 0
/// the full-size level is magnified.
float TextureLevel(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 textureSize);

/// The OpenGL side of the `Renderer`: gathers a frame's polygons and sends them to the GPU, a draw call for each run of
/// polygons that use one texture. Needs a current context all its life, and sends nothing once the window's display is
/// lost (`DisplayLoss`).
///
/// It is made for software rasterisers, which pay for every pixel: each pixel reads its one texture once, at a level
/// worked out for the whole triangle here rather than from derivatives at every pixel, and what a later polygon paints
/// over is left out before the frame is sent.
class GlBatch {
public:
    GlBatch();
    ~GlBatch();

    void BeginFrame(const Rect& view, Color background);
    /// `style` holds what all the corners share; `cover` is the part of the view that the polygon paints over with
    /// opaque pixels, or an empty rectangle.
    void Add(const Texture* texture, std::span<const Vertex> corners, BatchVertex style, const Rect& cover);
    /// Sends what was gathered.
    void Flush();
    /// Sends the frame, and waits until the driver has finished the one before it.
    void EndFrame();
    Screenshot Read(const Rect& view);
    /// Lets go of the GPU's copies of the textures that no frame draws from the one just drawn on, until the first
    /// that ends `seconds` later; with no time, of those that the frame just drawn did not draw.
    void DropUndrawnTextures(double seconds);
    int TexturesOnGpu() const { return _textures.Count(); }

    int DrawCalls() const { return _drawCalls; }

private:
    /// Polygons that share a texture, or none.
    struct Run {
        const Texture* texture = nullptr;
        size_t firstPolygon = 0;
        RunShading shading;
    };

    void UseProgram(RunShading shading);
    /// Lets go of what was gathered since the last flush.
    void Forget();

    GlTextures _textures;
    std::vector<BatchVertex> _vertices;
    std::vector<FramePolygon> _polygons;
    std::vector<Run> _runs;
    std::vector<uint32_t> _indices;
    Vec2 _viewSize{};
    int _drawCalls = 0;

    std::array<unsigned, RunShading::Keys> _programs{};  // by the key of their shading; compiled on first use
    std::array<unsigned, 2> _buffers{};
    void* _lastFrame = nullptr;  // the fence at the end of the frame before
    unsigned _vertexArray = 0;
};
