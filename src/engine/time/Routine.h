#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Service.h"

/// A function that spans frames. It does nothing until it is started or awaited:
///
///     Routine Door::Open() {
///         co_await WaitSeconds(0.5f);
///         co_await Swing();  // another routine
///         while (!_clear) co_await NextFrame();
///     }
///
/// Take parameters by value: the caller's are gone after the first wait. Do not write one as a capturing lambda, and
/// keep lambdas and aggregate temporaries out of `co_await` expressions (g++ 12 destroys them twice).
class [[nodiscard]] Routine {
public:
    /// Where a started routine, with those it awaits, stands still, and until when.
    struct Pause {
        std::coroutine_handle<> at;
        int64_t frame = 0;
        double gameTime = 0;
        double realTime = 0;
    };

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        Pause* pause = nullptr;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const {
        _coroutine.promise().caller = caller;
        _coroutine.promise().pause = caller.promise().pause;
        return _coroutine;
    }
    void await_resume() const {}

private:
    friend class Routines;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a routine awaits to let time pass. Every wait lasts at least until the next frame.
class Wait {
public:
    Wait(float gameSeconds, float realSeconds) : _gameSeconds(gameSeconds), _realSeconds(realSeconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine routine) const;
    void await_resume() const {}

private:
    float _gameSeconds, _realSeconds;
};

inline Wait NextFrame() {
    return {0, 0};
}
inline Wait WaitSeconds(float seconds) {
    return {seconds, 0};
}
inline Wait WaitRealSeconds(float seconds) {
    return {0, seconds};
}

/// The started routines. Each is resumed after the per-frame callbacks, in the order of their starts.
class Routines : public Service<Routines> {
public:
    /// Runs the routine up to its first wait. It is dropped with its owner.
    static void Start(const Object& owner, Routine routine) { Get().Launch(owner, std::move(routine)); }
    /// A routine that is running at this moment goes on to its next wait.
    static void StopAll(const Object& owner) { Get().Stop(owner); }

    void Resume();
    void Clear() { _running.clear(); }

private:
    struct Running {
        Routine routine;
        Life owner;
        Routine::Pause pause;
    };

    void Launch(const Object& owner, Routine routine);
    void Stop(const Object& owner);

    std::vector<std::unique_ptr<Running>> _running;
};
