#include "engine/host/Window.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include "engine/Engine.h"
#include "engine/base/Parse.h"
#include "engine/host/Display.h"
#include "engine/host/DisplayLoss.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/host/LibraryLog.h"
#include "engine/host/SystemBox.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int IdleWaitMilliseconds = 250;
constexpr int LargeBlockBytes = 1 << 20;  // above the driver's blocks for a frame, below nearly every page's copy
constexpr int HeapSlackBytes = 32 << 20;  // above what a frame's drawing frees at the top of the heap

volatile std::sig_atomic_t isHungUp = 0;

/// SDL turns SIGINT and SIGTERM into a request to quit. A closed terminal or a lost session sends SIGHUP, whose default
/// would end the game without its last save, so it quits the same way. Where it is ignored, as under nohup, it stays
/// so.
void QuitOnHangUp() {
    struct sigaction action {};
    if (sigaction(SIGHUP, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
    action = {};
    action.sa_handler = [](int) { isHungUp = 1; };
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
}

/// Unlike the steady clock, it counts the time that the computer sleeps, which the game's calendar must not lose.
std::chrono::nanoseconds SinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

Vec2 SizeForScreen() {
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height = std::round(static_cast<float>(usable.h) * 0.9f / 16) * 16;
    return {height / Display::MinAspect, height};
}

/// Mesa's driver holds a few blocks in its globals. Were it unloaded with the window, they would be reported as leaks.
void KeepDriverLoaded() {
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> libraries;
    const auto add = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(add, &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

/// A software driver keeps the GPU's copy of a page in a block of a few megabytes, and frees it when the page has gone
/// undrawn for a while. The C library serves such blocks from mappings of their own, until the first is freed: it then
/// raises the size that earns a mapping to that block's, and serves the next copies from its heap, where the room that
/// they leave stays resident. Held at a megabyte, every page's copy but the smallest goes back to the system when it is
/// dropped, while the driver's blocks of a few hundred kilobytes for each frame stay in the heap, where the next frame
/// takes them again: in mappings of their own they would be faulted in anew every frame.
///
/// Holding it also holds the free room at the top of the heap that is given back at once, at 128 KiB. Each frame frees
/// more than that there and takes it again in the next, so that room is left to the heap.
void KeepLargeBlocksMapped() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, HeapSlackBytes);
#endif
}

}  // namespace

std::optional<Vec2> ParseWindowSize(std::string_view text) {
    const auto sides = Split(text, "x");
    int width = 0, height = 0;
    if (sides.size() != 2 || !Parse(sides[0], width) || !Parse(sides[1], height)) return std::nullopt;
    if (std::min(width, height) < 16 || std::max(width, height) > 8192) return std::nullopt;
    return Vec2(width, height);
}

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2 size) {
    return Create(title, size, false);
}

std::unique_ptr<Window> Window::OpenOffscreen(Vec2 size) {
    return Create("", size, true);
}

std::unique_ptr<Window> Window::Create(const std::string& title, Vec2 size, bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    KeepLargeBlocksMapped();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The game says why there is no window; what the display libraries say as SDL looks for one is diagnostic.
    const int started = [] {
        const QuietLibraries quiet;
        return SDL_InitSubSystem(SDL_INIT_VIDEO);
    }();
    if (started != 0) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window);
    // With no display, SDL falls back on drivers that show nothing. Nobody could play that unless they asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        Log::Error("Cannot open a window: there is no display.");
        return nullptr;
    }

    if (size == Vec2()) size = SizeForScreen();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    window->_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x), ToInt(size.y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->_window) window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        Log::Error("OpenGL ES 3 is needed, and this system does not offer it: {}", SDL_GetError());
        return nullptr;
    }
    if (!offscreen) {
        SDL_SetWindowMinimumSize(window->_window, 180, 320);
        QuitOnHangUp();
        DisplayLoss::Watch(window->_window);
    }
    SDL_GL_SetSwapInterval(1);
    KeepDriverLoaded();
    return window;
}

Window::~Window() {
    // A lost display takes its windows with it, and a call on one that is gone can crash the driver.
    if (DisplayLoss::IsLost()) return;
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::ShowError(const std::string& title, const std::string& text, const std::string& plainText) const {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || DisplayLoss::IsLost()) return;
    SystemBox::Show(title, text, plainText);
}

void Window::Run() {
    Host& host = Host::Get();
    auto last = SinceBoot();
    auto nextFrame = SteadyClock::now();
    const auto takeElapsed = [&last] {
        const auto now = SinceBoot();
        return Seconds(now - std::exchange(last, now)).count();
    };

    while (!host.IsQuitRequested() && !DisplayLoss::IsLost()) {
        if (host.IsPaused()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(IdleWaitMilliseconds));
            Engine::Get().Idle(takeElapsed());
        }
        for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
        if (isHungUp) host.RequestQuit();
        // Xlib finds a lost display in whichever call reaches it next: looking for events, the driver as it draws, or
        // showing the frame. A frame drawn after that is not shown, which would crash the driver.
        if (DisplayLoss::IsLost()) break;
        if (host.IsPaused()) continue;

        Display::Get().SetWindowSize(PixelSize());
        Engine::Get().RunFrame(takeElapsed(), Engine::Drawing::On);
        if (DisplayLoss::IsLost()) break;
        SDL_GL_SwapWindow(_window);
        if (DisplayLoss::IsLost()) break;
        ApplyWishes();

        // Due times are kept on a fixed grid, so a late wake-up or a wait for vsync does not lower the rate.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(host.targetFrameRate, 1);
        nextFrame = std::max(nextFrame + period, SteadyClock::now() - period);
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::ApplyWishes() {
    const bool wantsText = Input::Get().wantsText;
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    Host::Get().keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1));
    return Vec2(fraction.x, 1 - fraction.y) * Display::Get().WindowSize() - Display::Get().View().min;
}

void Window::Dispatch(const SDL_Event& event) {
    using enum Input::Kind;
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_QUIT:  // also SIGINT and SIGTERM
            Host::Get().RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: Host::Get().SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: Host::Get().SetPaused(false); break;
            }
            break;
        case SDL_MOUSEMOTION: input.Post({Move, ToScreen(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.Post({event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL: input.Post({.kind = Wheel, .wheel = event.wheel.preciseY}); break;
        case SDL_TEXTINPUT: input.Post({.kind = Text, .text = event.text.text}); break;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                    if (!event.key.repeat) input.Post({Back});
                    break;
                case SDLK_BACKSPACE: input.Post({Erase}); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: input.Post({Submit}); break;
            }
            break;
        case SDL_AUDIODEVICEREMOVED: Host::Get().audioDeviceChanged.Raise(); break;
    }
}
