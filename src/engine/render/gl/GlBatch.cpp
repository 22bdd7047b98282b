#include "engine/render/gl/GlBatch.h"

#include <algorithm>
#include <string>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"

namespace {

constexpr float MaxWastedCover = 0.75f;           // views of needless sampling that are worth a draw call
constexpr GLuint64 MaxFrameWait = 1'000'000'000;  // nanoseconds; a driver that takes longer is given up on

constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 viewSize;
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 cornerColor;
layout(location = 2) in vec4 cornerOutline;
layout(location = 3) in vec4 cornerEffects;
layout(location = 4) in float cornerUnit;
out vec2 uv;
flat out vec4 color, outline, effects;
flat out float unit;

void main() {
    gl_Position = vec4(corner.xy / viewSize * 2.0 - 1.0, 0.0, 1.0);
    uv = corner.zw;
    color = cornerColor;
    outline = cornerOutline;
    effects = cornerEffects;
    unit = cornerUnit;
})";

constexpr const char* FragmentShader = R"(
in vec2 uv;
flat in vec4 color, outline, effects;
out vec4 result;

void main() {
    vec4 texel = Sample(uv);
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

/// OpenGL ES 3.0 cannot index samplers by a variable, so each gets a branch. The bias keeps the full-size level in use
/// down to half size, where plain filtering is still exact. The less shrunken axis picks the level, or the squeezed
/// middle of a nine-slice would be blurrier than its corners.
std::string SamplingCode(size_t textureCount) {
    std::string samplers, branches;
    for (size_t unit = 0; unit < textureCount; ++unit) {
        samplers += fmt::format("uniform sampler2D texture{};\n", unit);
        branches += fmt::format(
            "if (unit == {0}.0) return textureLod(texture{0}, at, Level(textureSize(texture{0}, 0), dx, dy));\n", unit);
    }
    return fmt::format(
        "#version 300 es\nprecision highp float;\nflat in float unit;\n{}"
        "float Level(ivec2 size, vec2 dx, vec2 dy) {{\n"
        "return log2(min(length(dx * vec2(size)), length(dy * vec2(size)))) - 0.6;\n}}\n"
        "vec4 Sample(vec2 at) {{\nvec2 dx = dFdx(at), dy = dFdy(at);\n{}return vec4(1.0);\n}}",
        samplers, branches);
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint BuildProgram(size_t textureCount) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER, SamplingCode(textureCount) + FragmentShader);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log::Fatal(fmt::format("the graphics driver refused the sprite shader: {}", reason.data()));
    }
    glUseProgram(program);
    for (size_t unit = 0; unit < textureCount; ++unit) {
        glUniform1i(glGetUniformLocation(program, fmt::format("texture{}", unit).c_str()), GLint(unit));
    }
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
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(BatchVertex, unit));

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

void GlBatch::Add(const Texture* texture, std::span<const Vertex> corners, BatchVertex style, float cover) {
    if (ShouldFlushBefore(texture, cover)) Flush();
    _cover += cover;
    if (texture) style.unit = float(UnitFor(*texture));
    const auto first = uint32_t(_vertices.size());
    for (const Vertex& corner : corners) {
        style.corner = corner;
        _vertices.push_back(style);
    }
    for (uint32_t last = first + 2; last < _vertices.size(); ++last) {
        _indices.push_back(first);
        _indices.push_back(last - 1);
        _indices.push_back(last);
    }
}

// A software rasteriser samples every texture of a batch for every pixel, so large areas are kept out of crowded ones.
bool GlBatch::ShouldFlushBefore(const Texture* texture, float cover) const {
    const bool isNew = texture && std::ranges::find(_bound, texture) == _bound.end();
    if (isNew && (_bound.size() == MaxTextures || _cover > MaxWastedCover)) return true;
    const size_t others = _bound.size() - (texture && !isNew ? 1 : 0);
    return cover * float(others) > MaxWastedCover;
}

int GlBatch::UnitFor(const Texture& texture) {
    const int unit = int(std::ranges::find(_bound, &texture) - _bound.begin());
    if (unit < std::ssize(_bound)) {
        if (GlTextures::IsStale(texture)) _textures.Bind(texture, unit);
        return unit;
    }
    _bound.push_back(&texture);
    _textures.Bind(texture, unit);
    return unit;
}

void GlBatch::UseProgram(size_t textureCount) {
    GLuint& program = _programs[textureCount];
    if (program == 0) program = BuildProgram(textureCount);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "viewSize"), _viewSize.x, _viewSize.y);
}

void GlBatch::Flush() {
    if (!_indices.empty()) {
        UseProgram(_bound.size());
        glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
    _bound.clear();
    _cover = 0;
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
