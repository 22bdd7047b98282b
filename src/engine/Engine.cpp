/*
 * Builds the engine's services, runs them in a fixed order each frame and takes them down.
 * RunFrame moves the clock and input on first, lets physics and scheduled work act, then settles
 * animation and layout before it draws. Idle only passes time and raises its signals.
 */
#include "engine/Engine.h"

#include "engine/animation/Animators.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Template.h"
#include "engine/audio/Audio.h"
#include "engine/host/Display.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/host/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/sprites/SpriteBank.h"
#include "engine/scene/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Widgets.h"

/// In the order of construction: each may use those above it.
struct Engine::Services {
    const EngineOptions& options;

    Time time;
    Host host{options.simulatedStart};
    Display display{options.windowSize};
    Input input;
    Random random{options.seed};
    Settings settings{options.contentFolder, options.dataFolder};
    Assets assets{options.contentFolder, options.bakedFolder};
    SpriteBank sprites{options.bakedFolder / "art"};
    SortingLayers sortingLayers{settings.Texts("sorting_layers")};
    Renderer renderer;
    Fonts fonts;
    Widgets widgets;

    Audio audio;

    Routines routines;
    Timers timers;
    Tweens tweens;

    Scene scene;
    Physics physics;
    Animators animators;

    Templates templates;

    explicit Services(const EngineOptions& engineOptions) : options(engineOptions) {}
};

// Services keeps a reference to _options, not to the parameter that was moved from. _options is
// declared before _services, so it is ready first and destroyed last.
Engine::Engine(EngineOptions options) : _options(std::move(options)), _services(std::make_unique<Services>(_options)) {}

Engine::~Engine() {
    Shutdown();
}

void Engine::RunFrame(double realSeconds, Drawing drawing) {
    Services& s = *_services;
    s.time.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.widgets.BeginFrame();

    s.physics.Advance(Time::Delta());
    s.assets.FinishLoads();
    s.scene.RunFrameCallbacks();
    s.routines.Resume();
    s.timers.Fire();
    s.tweens.Advance();

    // Comes after callbacks, routines, timers and tweens, so animators advance with the state
    // those have left in this frame.
    s.animators.Advance(Time::Delta());
    s.physics.Smooth();
    s.scene.RunAfterFrameCallbacks();
    s.widgets.UpdateLayout();

    if (drawing == Drawing::On) {
        s.fonts.RasteriseQueued();
        DrawScene(s.renderer);
    }
    // Nodes destroyed during the frame are freed only now, after the last step that walks the
    // scene.
    s.scene.FreeDestroyed();
    frameEnded.Raise();
}

void Engine::Idle(double realSeconds) {
    _services->time.Idle(realSeconds);
    _services->host.idling.Raise();
    frameEnded.Raise();
}

void Engine::Shutdown() {
    // The flag is set before anything is raised, so a nested call from a quitting handler returns
    // at once, as does the destructor's call after an explicit one.
    if (std::exchange(_isShutDown, true)) return;
    _services->host.quitting.Raise();
    _services->routines.Clear();
    _services->scene.Clear();
    // Clearing the scene can run code that starts routines, so a second pass drops those.
    _services->routines.Clear();
    _services->timers.Clear();
    _services->tweens.Clear();
}
