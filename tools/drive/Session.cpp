/*
 * Starts, steps and quits one game for a script, and turns what it logs into failures. Errors that
 * were not allowed pile up in a string, since OnLog runs inside the logging call, and CheckLog
 * throws them at the end of the frame, start, quit or screenshot; other lines go to stderr.
 */
#include "drive/Session.h"

#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "framework/Game.h"

Session::Session(EngineOptions options) : _options(std::move(options)) {}

Session::~Session() = default;

void Session::Start() {
    if (IsRunning()) return;
    _engine = std::make_unique<Engine>(_options);
    _game = std::make_unique<Game>(*_engine);
    CheckLog();
}

void Session::Quit() {
    if (!IsRunning()) return;
    // The next Start builds its engine from these options, so the time has to be read into them
    // first.
    _options.simulatedStart = Host::Get().UtcNow();
    _game.reset();
    _engine.reset();
    CheckLog();
}

void Session::RunFrame() {
    Host::Get().IsPaused() ? _engine->Idle(FrameSeconds) : _engine->RunFrame(FrameSeconds);
    CheckLog();
}

void Session::RunFor(double seconds) {
    // Rounds to whole frames: 0.1 seconds run 6, and less than half a frame runs none.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) RunFrame();
}

void Session::RunUntil(const std::function<bool()>& condition, std::string_view what, double maxSeconds) {
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited > maxSeconds) throw StepFailure(fmt::format("gave up waiting for {}", what));
        RunFrame();
    }
}

void Session::Skip(double seconds) {
    if (IsRunning()) return _engine->Idle(seconds);
    *_options.simulatedStart += std::chrono::seconds(RoundToInt(seconds));
}

void Session::SaveScreenshot(const Path& file) {
    if (!_window) _window = Window::OpenOffscreen(_options.windowSize);
    CheckLog();
    // A frame of zero length draws the present state without moving the clock on.
    _engine->RunFrame(0, Engine::Drawing::On);
    if (!Renderer::Get().Capture().SavePng(file)) throw StepFailure("cannot write " + file.string());
    CheckLog();
}

void Session::OnLog(Log::Level level, std::string_view line) {
    const auto isHeld = [line](const std::string& text) { return line.find(text) != line.npos; };
    if (level == Log::Level::Error && std::ranges::none_of(_allowedErrors, isHeld)) {
        _errors += fmt::format("\n  {}", line);
    } else {
        fmt::print(stderr, "{}\n", line);
    }
}

void Session::CheckLog() {
    // The exchange empties the pile, so one error fails one step only.
    if (!_errors.empty()) throw StepFailure("the game logged:" + std::exchange(_errors, {}));
}
