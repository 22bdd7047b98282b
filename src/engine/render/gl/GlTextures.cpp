#include "engine/render/gl/GlTextures.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <malloc.h>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"

namespace {

// A copy goes once it has gone undrawn this long. It is counted in seconds rather than frames: a busy machine draws far
// fewer than 60 frames a second, and 600 frames kept the pages of a screen that had gone for several times as long.
constexpr double IdleSeconds = 10;
/// The heap's free room is given back at least this often: a battle may draw the same pages for minutes, and as its
/// heaps of zombies grow, the driver's blocks for each frame take up to 2 MB of fresh room a second.
constexpr double HeapGiveBackSeconds = 2;
constexpr int PageMipLevels = 3;  // as many as the gutters of the baked pages allow

/// Real time as the frames see it: the engine's clock, which tools and tests drive, or 60 frames a second without one.
double SecondsAt(int64_t frame) {
    return Time::Exists() ? Time::Real() : frame / 60.0;
}

std::string NameOf(const Texture& texture, const std::filesystem::path& file) {
    if (file.empty()) return fmt::format("a canvas of {}x{}", texture.Width(), texture.Height());
    return (file.parent_path().filename() / file.filename()).string();
}

int64_t BytesOf(const Texture& texture) {
    const int64_t texels = int64_t(texture.Width()) * texture.Height();
    if (texture.IsSingleChannel()) return texels;
    int64_t bytes = 0;
    for (int level = 0; level < PageMipLevels; ++level) bytes += (texels >> (2 * level)) * 4;
    return bytes;
}

}  // namespace

GlTextures::~GlTextures() {
    for (const auto& [id, copy] : _copies) glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const Texture& texture, int unit) {
    const auto [entry, isNew] = _copies.try_emplace(texture._id);
    Copy& copy = entry->second;
    copy.lastFrame = _frame;
    copy.lastSeconds = _seconds;
    if (isNew) glGenTextures(1, &copy.name);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (isNew) {
        Upload(texture);
        copy.what = NameOf(texture, texture._file);
        copy.bytes = BytesOf(texture);
        _bytes += copy.bytes;
        Log::Debug("GPU: {} in, {:.1f} MB; {} copies hold {:.1f} MB", copy.what, copy.bytes / 1e6, _copies.size(),
                   _bytes / 1e6);
    }

    if (IsStale(texture)) {
        const auto [first, end] = std::exchange(texture._staleRows, {});
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture._width, end - first, GL_RED, GL_UNSIGNED_BYTE,
                        &texture._channel[size_t(first) * texture._width]);
    }
}

bool GlTextures::IsStale(const Texture& texture) {
    return texture._staleRows.first != texture._staleRows.second;
}

void GlTextures::NextFrame() {
    ++_frame;
    _seconds = SecondsAt(_frame);
    // What the last frame drew stays, however long ago that was, as after the window was hidden a while.
    DropWhere(
        [this](const Copy& copy) { return _frame - copy.lastFrame > 1 && _seconds - copy.lastSeconds > IdleSeconds; });
    if (_seconds - _heapGivenBackAt > HeapGiveBackSeconds) GiveBackFreeHeap();
}

void GlTextures::DropUndrawn(double seconds) {
    _drops.push_back({_frame, _seconds + seconds});
}

void GlTextures::EndFrame() {
    // A copy goes if any drop that is due finds it unused since that drop's frame, which the latest such frame decides.
    int64_t since = 0;
    std::erase_if(_drops, [&](const Drop& drop) {
        if (drop.at > _seconds) return false;
        since = std::max(since, drop.sinceFrame);
        return true;
    });
    if (since > 0) DropWhere([since](const Copy& copy) { return copy.lastFrame < since; });
}

void GlTextures::DropWhere(const std::function<bool(const Copy&)>& isDone) {
    const size_t before = _copies.size();
    std::string gone;
    std::erase_if(_copies, [&](const auto& entry) {
        const Copy& copy = entry.second;
        if (!isDone(copy)) return false;
        glDeleteTextures(1, &copy.name);
        _bytes -= copy.bytes;
        if (Log::ShowsDiagnostics()) gone += fmt::format(" {} ({:.1f} MB)", copy.what, copy.bytes / 1e6);
        return true;
    });
    if (_copies.size() == before) return;
    Log::Debug("GPU: out{}; {} copies hold {:.1f} MB", gone, _copies.size(), _bytes / 1e6);
    GiveBackFreeHeap();
}

void GlTextures::GiveBackFreeHeap() {
    _heapGivenBackAt = _seconds;
#ifdef __GLIBC__
    // The heap's top is not given back of its own accord while a window is open (Window.cpp), and the room that a
    // driver's smaller blocks leave below it never is. Most is freed when pages go, with what drew them; the rest,
    // which a long battle that draws the same pages leaves as it goes, is given back on the clock.
    malloc_trim(0);
#endif
}

void GlTextures::Upload(const Texture& texture) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.IsSingleChannel()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture._width, texture._height);
        texture._staleRows = {0, texture._height};
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexStorage2D(GL_TEXTURE_2D, PageMipLevels, GL_RGBA8, texture._width, texture._height);
    texture.ReadPage([&](int first, int rows, const uint8_t* pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture._width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    });
    glGenerateMipmap(GL_TEXTURE_2D);
}
