#include "engine/host/DisplayLoss.h"

#include <atomic>

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace {

/// What was lost, set once by a handler: from the first error on, the rest follow from it.
enum class Loss { Nothing, Connection, WindowGone, Request };

std::atomic<Loss> loss = Loss::Nothing;
std::atomic<unsigned char> failedRequest = 0;
std::atomic<unsigned char> failedError = 0;

void Note(Loss what) {
    Loss expected = Loss::Nothing;
    loss.compare_exchange_strong(expected, what);
}

// Xlib's own handlers print a line and exit. These record what happened and return, which Xlib allows for both since
// the exit handler came in: the connection is then marked as failed, and each later call on it returns at once.
int OnConnectionLost(Display*) {
    Note(Loss::Connection);
    return 0;
}

void OnExit(Display*, void*) {
    Note(Loss::Connection);
}

int OnError(Display*, XErrorEvent* error) {
    // SDL catches the errors that it expects with handlers of its own, for the length of the call that may raise them.
    // Any other means that what the game draws into is not there as it was: once, Xlib's default would have ended the
    // game here. Asking Xlib for the error's text would call into the display again, so only its numbers are kept.
    const bool windowGone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (!windowGone) {
        failedRequest = error->request_code;
        failedError = error->error_code;
    }
    Note(windowGone ? Loss::WindowGone : Loss::Request);
    return 0;
}

}  // namespace

void DisplayLoss::Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL loads Xlib itself, so the handlers are set in the library that it loaded.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return;
    const auto setConnectionHandler =
        reinterpret_cast<decltype(&XSetIOErrorHandler)>(dlsym(xlib, "XSetIOErrorHandler"));
    const auto setExitHandler =
        reinterpret_cast<decltype(&XSetIOErrorExitHandler)>(dlsym(xlib, "XSetIOErrorExitHandler"));
    const auto setErrorHandler = reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(xlib, "XSetErrorHandler"));
    // Without the exit handler, an older Xlib would still exit once the handler returned.
    if (setConnectionHandler && setExitHandler) {
        setConnectionHandler(&OnConnectionLost);
        setExitHandler(info.info.x11.display, &OnExit, nullptr);
    }
    if (setErrorHandler) setErrorHandler(&OnError);
    dlclose(xlib);
}

bool DisplayLoss::IsLost() {
    return loss != Loss::Nothing;
}

std::string DisplayLoss::What() {
    switch (loss.load()) {
        case Loss::Nothing: return {};
        case Loss::Connection: return "The connection to the display was lost";
        case Loss::WindowGone: return "The game's window was destroyed from outside";
        case Loss::Request:
            return "The display refused a request of the game's window (request " +
                   std::to_string(failedRequest.load()) + ", error " + std::to_string(failedError.load()) + ")";
    }
    return {};
}
