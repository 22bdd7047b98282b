#include <chrono>
#include <fstream>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/host/Window.h"
#include "engine/render/Renderer.h"
#include "framework/options/OptionValues.h"
#include "framework/scenes/SceneLoadManager.h"
#include "platform/PreferenceStore.h"
#include "player/clock/RandomController.h"
#include "support/BattleFixture.h"
#include "tables/rows/ClipTables.h"

class b2World;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double lastStepSeconds = 0;

}  // namespace

extern "C" void __real__ZN7b2World4StepEfii(b2World* world, float seconds, int velocityPasses, int positionPasses);
extern "C" void __wrap__ZN7b2World4StepEfii(b2World* world, float seconds, int velocityPasses, int positionPasses) {
    const auto start = Clock::now();
    __real__ZN7b2World4StepEfii(world, seconds, velocityPasses, positionPasses);
    lastStepSeconds = SecondsSince(start);
}

namespace {

/// A game in a stage's lobby.
class Bench final : public BattleFixture {
public:
    static constexpr int VeteransStage = FirstStage + 5;

    explicit Bench(Engine::Drawing drawing = Engine::Drawing::Off, int stage = FirstStage) {
        options.windowSize = {540, 960};
        if (drawing == Engine::Drawing::On) _window = Window::OpenOffscreen(options.windowSize);
        EnterStage(stage);
    }
    ~Bench() override { EndGame(); }

    void BuildCar() {
        for (const int weapon : {Saw, Flamer, Gatling, Rockets, Shocker}) AddBox(weapon);
    }

    /// Starts a battle in which five weapons fire into that many walkers, and lets the heap form.
    void Heap(int64_t walkers) {
        BuildCar();
        StartQuietBattle();
        HoldLeaderFire(false);
        while (std::ssize(_walkers) < walkers) {
            for (int line = 1; line <= 3; ++line) _walkers.push_back(Place(Walker, 9, line).GetInfo());
            for (int frame = 0; frame < 20; ++frame) Frame();
        }
        for (int frame = 0; frame < 600; ++frame) Frame();
    }

    /// Heals both sides first, so that the heap keeps its size.
    void Frame(Engine::Drawing drawing = Engine::Drawing::Off) {
        for (BaseUnitInfo* walker : _walkers) walker->CurHp = Plenty;
        for (const auto& box : Car().Info->BoxInfos) box->CurHp = Plenty;
        Car().Info->CurHp = Plenty;
        engine->RunFrame(FrameSeconds, drawing);
    }
    static double Enemies() { return static_cast<double>(Zombies().size()); }

    void Restart() {
        StartGame();
        AwaitScene();
    }
    void Reload() {
        SceneLoadManager::Instance().LoadScene(eSceneType::Stage, true);
        AwaitScene();
    }
    /// In game seconds, which count the waits and fades too.
    double lastWait = 0;

private:
    static constexpr float Plenty = 1e6f;

    void TestBody() override {}
    void AwaitScene() {
        lastWait = 0;
        RunUntil([this] {
            lastWait += FrameSeconds;
            return UnitManager::IsLoad() && !SceneLoadManager::Instance().IsChangeScene;
        });
    }

    std::unique_ptr<Window> _window;
    std::vector<BaseUnitInfo*> _walkers;
};

double ResidentMegabytes() {
    double size = 0, resident = 0;  // in pages
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / 1e6;
}

void Frame(benchmark::State& state) {
    Bench game;
    game.Heap(state.range());
    for (auto _ : state) game.Frame();
    state.counters["enemies"] = Bench::Enemies();
}

/// Box2D's own step, timed inside the same frames.
void BarePhysics(benchmark::State& state) {
    Bench game;
    game.Heap(state.range());
    for (auto _ : state) {
        for (lastStepSeconds = 0; lastStepSeconds == 0;) game.Frame();
        state.SetIterationTime(lastStepSeconds);
    }
}

void Draw(benchmark::State& state) {
    Bench game(Engine::Drawing::On);
    game.Heap(state.range());
    int mostCalls = 0;
    for (auto _ : state) {
        game.Frame(Engine::Drawing::On);
        mostCalls = std::max(mostCalls, Renderer::Get().DrawCalls());
    }
    state.counters["draw_calls"] = mostCalls;
    state.counters["resident_MB"] = ResidentMegabytes();
}

/// A veteran's lobby, where nothing moves but the idle animations.
void DrawLobby(benchmark::State& state) {
    Bench game(Engine::Drawing::On, Bench::VeteransStage);
    game.BuildCar();
    for (int frame = 0; frame < 60; ++frame) game.Frame(Engine::Drawing::On);
    for (auto _ : state) game.Frame(Engine::Drawing::On);
    state.counters["draw_calls"] = Renderer::Get().DrawCalls();
}

/// A returning player's way to the lobby, in each language.
void Start(benchmark::State& state) {
    Bench game;
    OptionValues::SetLang(static_cast<int>(state.range()));
    for (auto _ : state) game.Restart();
    state.counters["game_seconds"] = game.lastWait;
}

void Reload(benchmark::State& state) {
    Bench game;
    for (int warmUp = 0; warmUp < 5; ++warmUp) game.Reload();
    const double before = ResidentMegabytes();
    for (auto _ : state) game.Reload();
    state.counters["growth_MB"] = ResidentMegabytes() - before;
}

/// Gives the player every weapon and survivor and hundreds of clips.
UserDataManager& LateRecord() {
    UserDataManager& user = UserDataManager::Instance();
    RewardList drawn;
    constexpr int EveryGrade[] = {1, 1, 1, 1, 1};
    for (const auto* row : TableManager::Instance().GetAllTableData<ClipTableData>())
        user.AddGachaClips(row->Type, 20, EveryGrade, drawn, RandomController::SharedStream);
    return user;
}

/// Of a late record, with the frame at whose end the file is handed to the thread that writes it. The write is waited
/// for outside the time, as saves come seconds apart.
void Save(benchmark::State& state) {
    Bench game;
    UserDataManager& user = LateRecord();
    for (auto _ : state) {
        user.AddCostValue(eCostType::GEAR, 1);
        user.OnSave(false, 0);
        game.Frame();
        state.PauseTiming();
        PreferenceStore::Get().Flush();
        state.ResumeTiming();
    }
    state.counters["clip_stacks"] = static_cast<double>(user.OwnClipDatas().size());
}

/// The lobby's look for a change in a late record, which finds none (0) or one that it stores (1), with its frame.
void LobbySave(benchmark::State& state) {
    Bench game;
    UserDataManager& user = LateRecord();
    user.OnSave(false, 0);
    for (auto _ : state) {
        if (state.range() == 1) user.AddCostValue(eCostType::GEAR, 1);
        if (user.SaveChanges(0) != (state.range() == 1)) state.SkipWithError("the look went wrong");
        game.Frame();
        state.PauseTiming();
        PreferenceStore::Get().Flush();
        state.ResumeTiming();
    }
}

BENCHMARK(Frame)->Arg(150)->Arg(300)->Arg(600)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BarePhysics)->Arg(150)->Arg(300)->Arg(600)->Iterations(500)->UseManualTime()->Unit(benchmark::kMillisecond);
// The software driver draws on threads of its own, so the processor time counts every thread of the process.
BENCHMARK(Draw)->Arg(300)->Iterations(120)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawLobby)->Iterations(300)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Start)->DenseRange(0, 9)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Reload)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond);
BENCHMARK(LobbySave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
