/*
 * Runs delayed callbacks once their time has come. `PushAfter` queues a job, and `UpdateManager`
 * counts it down, takes it out of the queue and executes it, skipping callbacks whose owner is
 * gone. Callbacks are held by shared pointer, so `Job::Remove` recognises by identity those that
 * `Job::Add` brought in.
 */
#include "framework/events/JobManager.h"

#include <algorithm>

#include "engine/time/Time.h"

Job::Job(const Object& owner, std::function<void()> action, float after, bool isRealTime) {
    IsRealTime = isRealTime;
    execTime = isRealTime ? Time::Real() + after : after;
    if (action) _actions.push_back(std::make_shared<Action>(owner.GetLife(), std::move(action)));
}

void Job::Execute() {
    // Copied first, as a callback may change this job through `Add` or `Remove`.
    const auto snapshot = _actions;
    for (const auto& action : snapshot) {
        if (action->owner.IsAlive()) action->call();
    }
}

void Job::Add(const Job& b) {
    const auto added = b._actions;
    _actions.insert(_actions.end(), added.begin(), added.end());
}

bool Job::Remove(const Job& b) {
    const auto removed = b._actions;
    std::erase_if(_actions, [&](const auto& action) { return std::ranges::count(removed, action) > 0; });
    return _actions.empty();
}

void JobManager::Init() {
    DataManager::Init();
    SetIsUpdate(true);
}

void JobManager::UpdateManager() {
    _wasCleared = false;
    // Going backwards, an erase shifts only jobs already visited, and jobs pushed by a callback
    // wait for the next frame. After an `AllClear` in a callback the index no longer fits the
    // list, so the walk stops.
    for (size_t i = _jobs.size(); i-- > 0 && !_wasCleared;) {
        IJob& job = *_jobs[i];
        if (!job.IsRealTime) job.execTime -= Time::Delta();
        if (job.execTime > (job.IsRealTime ? Time::Real() : 0)) continue;

        const std::shared_ptr<IJob> due = std::move(_jobs[i]);
        _jobs.erase(_jobs.begin() + i);
        due->Execute();
    }
}

std::shared_ptr<IJob> JobManager::PushAfter(std::shared_ptr<IJob> job) {
    if (job && !IsDestroyed()) _jobs.push_back(job);
    return job;
}

void JobManager::AllClear() {
    _jobs.clear();
    _wasCleared = true;
}
