#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

/// Reads a size written as "540x960".
std::optional<Vec2> ParseWindowSize(std::string_view text);

/// A desktop window with a current OpenGL ES 3 context. It must outlive whatever has drawn into it.
class Window {
public:
    /// `size` is in the desktop's units; zero picks one that suits the screen. Null, after a plain message, on failure.
    static std::unique_ptr<Window> Open(const std::string& title, Vec2 size);
    /// The same without a display, for screenshots.
    static std::unique_ptr<Window> OpenOffscreen(Vec2 size);
    ~Window();

    Vec2 PixelSize() const;
    /// Shows an error in the system's message box, and returns once it is closed. `plainText`, the same in English, is
    /// shown where the box cannot draw `text`. Nothing shows without a display.
    void ShowError(const std::string& title, const std::string& text, const std::string& plainText = {}) const;
    /// Runs the engine's frames, at no more than the host's frame rate, until the application is asked to quit or the
    /// window's display is lost (`DisplayLoss`).
    void Run();

private:
    Window() = default;
    static std::unique_ptr<Window> Create(const std::string& title, Vec2 size, bool offscreen);

    void Dispatch(const SDL_Event& event);
    void ApplyWishes();
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
