/*
 * Starts coroutines and resumes them once their wait is over. A routine and those it awaits share
 * one Pause, in which the innermost leaves its handle, so Resume continues right there.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

void Wait::await_suspend(Routine::Coroutine routine) const {
    *routine.promise().pause = {routine, Time::Frame() + 1, Time::Now() + _gameSeconds, Time::Real() + _realSeconds};
}

void Routines::Launch(const Object& owner, Routine routine) {
    if (owner.IsDestroyed()) return;
    const Routine::Coroutine coroutine = routine._coroutine;
    _running.push_back(std::make_unique<Running>(std::move(routine), owner.GetLife()));
    // Must be set before the first resume, as a wait writes through it. The heap allocation keeps
    // the address valid while the vector grows.
    coroutine.promise().pause = &_running.back()->pause;
    coroutine.resume();
}

void Routines::Stop(const Object& owner) {
    for (const auto& running : _running) {
        // Only marked, since a routine may call this while Resume walks the list.
        if (running->owner == owner.GetLife()) running->owner = {};
    }
}

void Routines::Resume() {
    const auto isOver = [](const auto& running) {
        return !running->owner.IsAlive() || running->routine._coroutine.done();
    };
    // Goes by index, as a resumed routine may start others.
    for (size_t i = 0; i < _running.size(); ++i) {
        const Routine::Pause& pause = _running[i]->pause;
        const bool due =
            Time::Frame() >= pause.frame && Time::Now() >= pause.gameTime && Time::Real() >= pause.realTime;
        if (due && !isOver(_running[i])) pause.at.resume();
    }
    std::erase_if(_running, isOver);
}
