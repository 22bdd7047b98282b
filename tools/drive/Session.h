#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drive/Finger.h"
#include "engine/Engine.h"

class Game;
class Window;

/// The real game on a simulated clock, which can be quit and started again on the same data folder.
/// Whatever goes wrong, a logged error included, is thrown as a StepFailure.
class Session {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double MaxWaitSeconds = 600;

    explicit Session(EngineOptions options);
    ~Session();

    const EngineOptions& Options() const { return _options; }
    bool IsRunning() const { return _game != nullptr; }
    /// Does nothing while the game runs.
    void Start();
    /// As closing the window does. The calendar goes on from here at the next start.
    void Quit();

    void RunFrame();
    void RunFor(double seconds);
    /// `what` completes "gave up waiting for".
    void RunUntil(const std::function<bool()>& condition, std::string_view what, double maxSeconds = MaxWaitSeconds);
    /// Lets time pass without frames, whether the game runs or not.
    void Skip(double seconds);
    void SaveScreenshot(const Path& file);

    /// Errors that hold this text no longer fail the run.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    /// Throws if an error has been logged that was not allowed.
    void CheckLog();

    const Finger finger{[this] { RunFrame(); }};

private:
    void OnLog(Log::Level level, std::string_view line);

    EngineOptions _options;
    std::vector<std::string> _allowedErrors;
    std::string _errors;
    Log::Capture _capture{[this](Log::Level level, std::string_view line) { OnLog(level, line); }};
    std::unique_ptr<Window> _window;  // opened for the first screenshot
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Game> _game;
};
