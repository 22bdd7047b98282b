#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Signal.h"

/// The device and the application's life, as the game sees them.
///
/// A simulated host, for tests and tools, has a calendar that moves only with the frames, speaks English, lives in UTC
/// and opens no link.
class Host : public Service<Host> {
public:
    using Clock = std::chrono::system_clock;

    /// With a start time, the host is simulated.
    explicit Host(std::optional<Clock::time_point> simulatedStart) : _simulatedStart(simulatedStart) {}

    bool IsSimulated() const { return _simulatedStart.has_value(); }

    /// The device's clock.
    Clock::time_point UtcNow() const;
    /// Local time minus UTC at that moment.
    std::chrono::seconds UtcOffset(Clock::time_point when) const;

    /// The user's language and region, as in "pt-BR" or "ko". "en" when the system does not say.
    std::string Culture() const;
    void SimulateCulture(std::string culture) { _simulatedCulture = std::move(culture); }

    /// Hands an http, https or mailto address to the desktop, and says whether it could. No shell sees it.
    bool OpenLink(const std::string& address);
    const std::vector<std::string>& SimulatedLinks() const { return _simulatedLinks; }

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    /// The application ends after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    int targetFrameRate = 60;
    bool keepScreenAwake = false;

    /// The window was minimised (true) or restored (false). No frames run in between.
    Signal<bool> pauseChanged;
    /// A few times a second while paused.
    Signal<> idling;
    /// Once, before the scene is torn down.
    Signal<> quitting;
    Signal<> audioDeviceChanged;

private:
    std::optional<Clock::time_point> _simulatedStart;
    std::string _simulatedCulture = "en-US";
    std::vector<std::string> _simulatedLinks;
    bool _paused = false;
    bool _quitRequested = false;
};
