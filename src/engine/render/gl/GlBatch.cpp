#include "engine/render/gl/GlBatch.h"

#include <algorithm>
#include <string>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/host/DisplayLoss.h"
#include "engine/render/Texture.h"

namespace {

constexpr GLuint64 MaxFrameWait = 1'000'000'000;  // nanoseconds; a driver that takes longer is given up on
/// Keeps the full-size level in use down to half size, where plain filtering is still exact.
constexpr float LevelBias = 0.6f;
constexpr float LeastLevel = -1;  // any level below 0 magnifies the full-size one

constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 viewSize;
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerColor;
layout(location = 2) in vec4 cornerOutline;
layout(location = 3) in vec4 cornerEffects;
layout(location = 4) in float cornerSampled;
layout(location = 5) in float cornerLevel;
out vec2 uv;
flat out vec4 color, outline, effects;
flat out float sampled, level;

void main() {
    gl_Position = vec4(corner.xy / viewSize * 2.0 - 1.0, 0.0, 1.0);
    uv = corner.zw;
    color = cornerColor;
    outline = cornerOutline;
    effects = cornerEffects;
    sampled = cornerSampled;
    level = cornerLevel;
})";

constexpr const char* FragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D page;
in vec2 uv;
flat in vec4 color, outline, effects;
flat in float sampled, level;
out vec4 result;
)";

/// The fragment shader is put together from what a run of polygons uses, so that a software rasteriser does no
/// work for the rest at every pixel.
std::string FragmentShader(RunShading shading) {
    std::string code = FragmentHead;
    if (!shading.reads) {
        code += "vec4 Sample() { return vec4(1.0); }\n";
    } else if (shading.plain) {
        code += "vec4 Sample() { return mix(vec4(1.0), textureLod(page, uv, level), sampled); }\n";
    } else {
        code += "vec4 Sample() { return textureLod(page, uv, level); }\n";
    }
    const std::string field = R"(
        vec2 cover = clamp((texel.r - effects.xy) * effects.w, 0.0, 1.0);
        result = mix(outline * cover.y, color, cover.x);)";
    std::string picture = "\n        result = texel * color;";
    if (shading.effects) {
        picture += R"(
        result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), effects.y);
        result.rgb = mix(result.rgb, result.aaa, effects.x);
        result.a *= 1.0 - effects.z;)";
    }
    code += "void main() {\n    vec4 texel = Sample();";
    if (shading.fields && shading.pictures) {
        code += "\n    if (effects.w > 0.0) {" + field + "\n    } else {" + picture + "\n    }";
    } else {
        code += shading.fields ? field : picture;
    }
    return code + "\n}\n";
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram(RunShading shading) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, FragmentShader(shading));
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log::Fatal(fmt::format("the graphics driver refused the sprite shader: {}", reason.data()));
    }
    glUseProgram(program);
    if (shading.reads) glUniform1i(glGetUniformLocation(program, "page"), 0);
    return program;
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offset));
}

/// x, y, width, height.
glm::ivec4 PixelBox(const Rect& rect) {
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

/// A rectangle along the screen's axes: its sides run across and up by turns.
bool IsUpright(std::span<const Vertex> corners) {
    if (corners.size() != 4) return false;
    const auto axisOf = [&](size_t corner) {  // 0 across, 1 up, -1 neither
        const Vec2 side = corners[(corner + 1) % 4].position - corners[corner].position;
        if (side.y == 0 && side.x != 0) return 0;
        if (side.x == 0 && side.y != 0) return 1;
        return -1;
    };
    const int first = axisOf(0);
    return first >= 0 && axisOf(1) == 1 - first && axisOf(2) == first && axisOf(3) == 1 - first;
}

}  // namespace

std::optional<UvSlope> UvSlopeOf(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 along1 = b.position - a.position, along2 = c.position - a.position;
    const float determinant = along1.x * along2.y - along1.y * along2.x;
    if (!(std::abs(determinant) > 1e-12f)) return std::nullopt;
    const Vec2 uv1 = b.uv - a.uv, uv2 = c.uv - a.uv;
    return UvSlope{(uv1 * along2.y - uv2 * along1.y) / determinant, (uv2 * along1.x - uv1 * along2.x) / determinant};
}

// The less shrunken axis picks the level, or the squeezed middle of a nine-slice would be blurrier than its corners.
float TextureLevel(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 textureSize) {
    const std::optional<UvSlope> slope = UvSlopeOf(a, b, c);
    if (!slope) return LeastLevel;
    // Texels per pixel along the screen's x and y.
    const float texels = std::min(glm::length(slope->alongX * textureSize), glm::length(slope->alongY * textureSize));
    return std::max(std::log2(texels) - LevelBias, LeastLevel);
}

GlBatch::GlBatch() {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(_buffers.size(), _buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(BatchVertex, corner));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, outline));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(BatchVertex, effects));
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(BatchVertex, sampled));
    DescribeAttribute(5, 1, GL_FLOAT, offsetof(BatchVertex, level));

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_BLEND);
    // The window stays opaque whatever is drawn on it.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

GlBatch::~GlBatch() {
    if (DisplayLoss::IsLost()) {
        _textures.Abandon();
        return;
    }
    glDeleteSync(static_cast<GLsync>(_lastFrame));
    for (GLuint program : _programs) glDeleteProgram(program);
    glDeleteBuffers(_buffers.size(), _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
}

// Once the window's display has gone, the driver's idea of the window is not to be trusted: the size that it asks the
// display for as it next draws comes back undefined, and rasterising into a window of that size crashes it. From then
// on nothing more is sent to the driver, not even the deletion of what it holds, which goes with the process. Xlib
// finds the loss inside whichever call reaches the display first, often the first clear of a frame.
void GlBatch::BeginFrame(const Rect& view, Color background) {
    if (DisplayLoss::IsLost()) return;
    _drawCalls = 0;
    _viewSize = view.Size();
    _textures.NextFrame();

    const glm::ivec4 box = PixelBox(view);
    glViewport(box.x, box.y, box.z, box.w);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GlBatch::Add(const Texture* texture, std::span<const Vertex> corners, BatchVertex style, const Rect& cover) {
    if (_runs.empty() || (texture && _runs.back().texture && _runs.back().texture != texture)) {
        _runs.push_back({texture, _polygons.size()});
    } else if (texture) {
        _runs.back().texture = texture;
    }
    RunShading& shading = _runs.back().shading;
    shading.reads |= texture != nullptr;
    shading.plain |= texture == nullptr;
    const bool isField = style.effects.w > 0;
    (isField ? shading.fields : shading.pictures) = true;
    shading.effects |= !isField && (style.effects.x > 0 || style.effects.y > 0 || style.effects.z > 0);

    const auto first = uint32_t(_vertices.size());
    const Vec2 size = texture ? Vec2(texture->Width(), texture->Height()) : Vec2();
    style.sampled = texture ? 1 : 0;
    Rect bounds{corners[0].position, corners[0].position};
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        style.corner = corners[corner];
        if (texture && corner >= 2) style.level = TextureLevel(corners[0], corners[corner - 1], corners[corner], size);
        _vertices.push_back(style);
        bounds = {glm::min(bounds.min, corners[corner].position), glm::max(bounds.max, corners[corner].position)};
    }
    _polygons.push_back({first, uint32_t(corners.size()), bounds, cover, IsUpright(corners)});
}

void GlBatch::UseProgram(RunShading shading) {
    GLuint& program = _programs[shading.Key()];
    if (program == 0) program = BuildProgram(shading);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "viewSize"), _viewSize.x, _viewSize.y);
}

void GlBatch::Flush() {
    if (DisplayLoss::IsLost()) return Forget();
    HideCovered(_polygons, _vertices);
    struct Call {
        const Texture* texture;
        RunShading shading;
        size_t firstIndex;
        size_t count;
    };
    std::vector<Call> calls;
    for (size_t run = 0; run < _runs.size(); ++run) {
        const size_t firstIndex = _indices.size();
        const size_t end = run + 1 < _runs.size() ? _runs[run + 1].firstPolygon : _polygons.size();
        for (size_t index = _runs[run].firstPolygon; index < end; ++index) {
            const FramePolygon& polygon = _polygons[index];
            if (polygon.isHidden) continue;
            if (polygon.isCut) {
                for (uint32_t quad = polygon.first; quad < polygon.first + polygon.count; quad += 4) {
                    _indices.insert(_indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
                }
            } else {
                for (uint32_t last = polygon.first + 2; last < polygon.first + polygon.count; ++last) {
                    _indices.insert(_indices.end(), {polygon.first, last - 1, last});
                }
            }
        }
        if (_indices.size() > firstIndex) {
            calls.push_back({_runs[run].texture, _runs[run].shading, firstIndex, _indices.size() - firstIndex});
        }
    }
    if (!calls.empty()) {
        glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
    }
    for (const Call& call : calls) {
        if (call.texture) _textures.Bind(*call.texture, 0);
        UseProgram(call.shading);
        glDrawElements(GL_TRIANGLES, GLsizei(call.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)));
        ++_drawCalls;
    }
    Forget();
}

void GlBatch::Forget() {
    _vertices.clear();
    _polygons.clear();
    _runs.clear();
    _indices.clear();
}

// A software driver bins each frame's triangles in memory of its own and rasterises them later. Nothing but a window's
// swap makes it wait, so frames that are drawn and not shown would pile up there by the dozen.
void GlBatch::EndFrame() {
    Flush();
    if (DisplayLoss::IsLost()) return;
    if (const auto last = static_cast<GLsync>(std::exchange(_lastFrame, nullptr))) {
        glClientWaitSync(last, GL_SYNC_FLUSH_COMMANDS_BIT, MaxFrameWait);
        glDeleteSync(last);
    }
    _lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    _textures.EndFrame();
}

void GlBatch::DropUndrawnTextures(double seconds) {
    _textures.DropUndrawn(seconds);
}

Screenshot GlBatch::Read(const Rect& view) {
    Flush();
    const glm::ivec4 box = PixelBox(view);
    const ptrdiff_t rowSize = ptrdiff_t(box.z) * 4;
    Screenshot shot{box.z, box.w, std::vector<uint8_t>(rowSize * box.w)};
    glReadPixels(box.x, box.y, box.z, box.w, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    for (int row = 0; row < shot.height / 2; ++row) {
        const auto top = shot.pixels.begin() + row * rowSize;
        std::swap_ranges(top, top + rowSize, shot.pixels.end() - (row + 1) * rowSize);
    }
    return shot;
}
