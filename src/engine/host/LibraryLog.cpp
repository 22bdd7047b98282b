#include "engine/host/LibraryLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include <dlfcn.h>

#include "engine/base/Log.h"

namespace {

// The libraries call from threads of their own too, so these write to standard error directly, as the log would.
std::atomic<int> quietCount = 0;

void Diagnostic(const std::string& line) {
    if (Log::ShowsDiagnostics()) std::fputs((line + "\n").c_str(), stderr);
}

std::string Formatted(const char* format, va_list arguments) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

// The handlers' types are those of the libraries' headers, which the game does not otherwise need. ALSA's handler
// is set only while quiet: its own default, which comes back with null, holds back what the library means to keep to
// itself. Wayland's cannot be given back, so out of quiet it writes as the default does.

using AlsaHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using WaylandHandler = void (*)(const char*, va_list);

void AlsaLine(const char* file, int line, const char* function, int, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = Formatted(format, arguments);
    va_end(arguments);
    Diagnostic(fmt::format("ALSA lib {}:{}:({}) {}", file ? file : "", line, function ? function : "", text));
}

void WaylandLine(const char* format, va_list arguments) {
    if (quietCount == 0) {
        std::vfprintf(stderr, format, arguments);
    } else {
        Diagnostic("wayland: " + Formatted(format, arguments));
    }
}

void SetAlsaHandler(AlsaHandler handler) {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (const auto set = reinterpret_cast<int (*)(AlsaHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(handler);
    dlclose(alsa);
}

void SetWaylandHandler() {
    // SDL may load the library only as it looks for a display, and unload it when there is none. Held here, the
    // library keeps its handler.
    static void* const wayland = dlopen("libwayland-client.so.0", RTLD_LAZY);
    static const bool isSet = [] {
        const auto set =
            wayland ? reinterpret_cast<void (*)(WaylandHandler)>(dlsym(wayland, "wl_log_set_handler_client")) : nullptr;
        if (set) set(WaylandLine);
        return set != nullptr;
    }();
    (void)isSet;
}

}  // namespace

QuietLibraries::QuietLibraries() {
    if (quietCount++ > 0) return;
    SetAlsaHandler(AlsaLine);
    SetWaylandHandler();
}

QuietLibraries::~QuietLibraries() {
    if (--quietCount == 0) SetAlsaHandler(nullptr);
}
