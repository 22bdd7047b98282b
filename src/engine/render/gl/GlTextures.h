#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class Texture;

/// The GPU's copies of textures: made when one is first drawn, and dropped once it has gone undrawn for ten seconds. A
/// software driver keeps them in the process's own memory, and the heap's free room is given back whenever copies go,
/// and at least every two seconds.
/// Each copy that is made or dropped is a diagnostic line, with the bytes that the copies then hold.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// Binds an up-to-date copy to a texture unit.
    void Bind(const Texture& texture, int unit);
    /// It was written to since it was last bound.
    static bool IsStale(const Texture& texture);
    void NextFrame();
    int Count() const { return static_cast<int>(_copies.size()); }
    /// Drops every copy that no frame uses from the one just drawn on, until the first that ends `seconds` later. With
    /// no time, those that the frame just drawn did not use go at once.
    void DropUndrawn(double seconds);
    /// At the end of each frame: carries out the drops that are due.
    void EndFrame();
    /// Forgets every copy without asking the driver to delete it, for a driver that may no longer be called.
    void Abandon() { _copies.clear(); }

private:
    struct Copy {
        unsigned name = 0;
        int64_t lastFrame = 0;
        double lastSeconds = 0;  // of the engine's real time, at that frame
        std::string what;        // for the log
        int64_t bytes = 0;
    };

    /// A drop asked for: of the copies last used before `sinceFrame`, once the engine's real time reaches `at`.
    struct Drop {
        int64_t sinceFrame = 0;
        double at = 0;
    };

    static void Upload(const Texture& texture);
    /// Drops the copies that `isDone` picks, then gives their room back to the system.
    void DropWhere(const std::function<bool(const Copy&)>& isDone);
    void GiveBackFreeHeap();

    std::unordered_map<uint64_t, Copy> _copies;  // by texture id
    std::vector<Drop> _drops;                    // not yet due
    int64_t _frame = 0;
    double _seconds = 0;          // at the start of this frame
    int64_t _bytes = 0;           // of all the copies, their smaller levels included
    double _heapGivenBackAt = 0;  // in seconds of real time
};
