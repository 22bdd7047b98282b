#include "engine/render/gl/GlBatch.h"

#include <algorithm>
#include <string>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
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

constexpr const char* PlainSampling = "vec4 Sample() { return vec4(1.0); }\n";
constexpr const char* PageSampling = "vec4 Sample() { return mix(vec4(1.0), textureLod(page, uv, level), sampled); }\n";

constexpr const char* FragmentBody = R"(
void main() {
    vec4 texel = Sample();
    if (effects.w > 0.0) {
        vec2 cover = clamp((texel.r - effects.xy) * effects.w, 0.0, 1.0);
        result = mix(outline * cover.y, color, cover.x);
    } else {
        result = texel * color;
        result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), effects.y);
        result.rgb = mix(result.rgb, result.aaa, effects.x);
        result.a *= 1.0 - effects.z;
    }
})";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram(bool isSampling) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER,
           std::string(FragmentHead) + (isSampling ? PageSampling : PlainSampling) + FragmentBody);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log::Fatal(fmt::format("the graphics driver refused the sprite shader: {}", reason.data()));
    }
    glUseProgram(program);
    if (isSampling) glUniform1i(glGetUniformLocation(program, "page"), 0);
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

}  // namespace

// The less shrunken axis picks the level, or the squeezed middle of a nine-slice would be blurrier than its corners.
float TextureLevel(const Vertex& a, const Vertex& b, const Vertex& c, Vec2 textureSize) {
    const Vec2 along1 = b.position - a.position, along2 = c.position - a.position;
    const float determinant = along1.x * along2.y - along1.y * along2.x;
    if (!(std::abs(determinant) > 1e-12f)) return LeastLevel;
    const Vec2 texels1 = (b.uv - a.uv) * textureSize, texels2 = (c.uv - a.uv) * textureSize;
    // Texels per pixel along the screen's x and y.
    const Vec2 alongX = (texels1 * along2.y - texels2 * along1.y) / determinant;
    const Vec2 alongY = (texels2 * along1.x - texels1 * along2.x) / determinant;
    const float level = std::log2(std::min(glm::length(alongX), glm::length(alongY))) - LevelBias;
    return std::max(level, LeastLevel);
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
    glDeleteSync(static_cast<GLsync>(_lastFrame));
    for (GLuint program : _programs) glDeleteProgram(program);
    glDeleteBuffers(_buffers.size(), _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlBatch::BeginFrame(const Rect& view, Color background) {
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

void GlBatch::Add(const Texture* texture, std::span<const Vertex> corners, BatchVertex style) {
    if (texture) {
        if (_texture && _texture != texture) Flush();
        Use(*texture);
        style.sampled = 1;
    }
    const auto first = uint32_t(_vertices.size());
    const Vec2 size = texture ? Vec2(texture->Width(), texture->Height()) : Vec2();
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        style.corner = corners[corner];
        if (texture && corner >= 2) style.level = TextureLevel(corners[0], corners[corner - 1], corners[corner], size);
        _vertices.push_back(style);
    }
    for (uint32_t last = first + 2; last < _vertices.size(); ++last) {
        _indices.push_back(first);
        _indices.push_back(last - 1);
        _indices.push_back(last);
    }
}

void GlBatch::Use(const Texture& texture) {
    if (_texture == &texture && !GlTextures::IsStale(texture)) return;
    _texture = &texture;
    _textures.Bind(texture, 0);
}

void GlBatch::UseProgram(bool isSampling) {
    GLuint& program = _programs[isSampling];
    if (program == 0) program = BuildProgram(isSampling);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "viewSize"), _viewSize.x, _viewSize.y);
}

void GlBatch::Flush() {
    if (!_indices.empty()) {
        UseProgram(_texture != nullptr);
        glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _texture = nullptr;
}

// A software driver bins each frame's triangles in memory of its own and rasterises them later. Nothing but a window's
// swap makes it wait, so frames that are drawn and not shown would pile up there by the dozen.
void GlBatch::EndFrame() {
    Flush();
    if (const auto last = static_cast<GLsync>(std::exchange(_lastFrame, nullptr))) {
        glClientWaitSync(last, GL_SYNC_FLUSH_COMMANDS_BIT, MaxFrameWait);
        glDeleteSync(last);
    }
    _lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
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
