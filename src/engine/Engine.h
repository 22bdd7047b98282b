#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"

struct EngineOptions {
    Path contentFolder = DefaultContentFolder();
    Path bakedFolder = DefaultBakedFolder();
    /// May hold a settings.json of overrides.
    Path dataFolder;
    Vec2 windowSize{1080, 1920};  // pixels
    uint64_t seed = 1;
    /// When set, the calendar starts here and moves with the frames, and nothing reaches the desktop or its speakers.
    std::optional<std::chrono::system_clock::time_point> simulatedStart =
        std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(9);

    /// Beside an installed program, or else where the program was built.
    static Path DefaultContentFolder();
    static Path DefaultBakedFolder();
};

/// Owns the engine's services and runs its frames. It needs no window until a frame is drawn, and one process can run
/// any number of engines one after another.
class Engine : public Service<Engine> {
public:
    enum class Drawing { Off, On };

    explicit Engine(EngineOptions options);
    ~Engine();

    const EngineOptions& Options() const { return _options; }

    /// Drawing needs a `Window`.
    void RunFrame(double realSeconds, Drawing drawing = Drawing::Off);
    /// Lets time pass while the application is paused.
    void Idle(double realSeconds);
    /// Tells the game that it ends, then destroys every node and drops what was scheduled. Acts once.
    void Shutdown();

    /// After everything else of a frame, and after each `Idle`.
    Signal<> frameEnded;

private:
    struct Services;

    EngineOptions _options;
    std::unique_ptr<Services> _services;
    bool _isShutDown = false;
};
