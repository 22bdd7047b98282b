#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/Manager.h"

/// One delayed callback, as the scheduler sees it.
class IJob {
public:
    virtual ~IJob() = default;

    virtual void Execute() = 0;

    /// Seconds. For a real-time job, the real time at which it is due; for a game-time job, the time still to wait.
    double execTime = 0;
    bool IsRealTime = false;
};

/// A job that calls a function, and those of the jobs added to it, each for as long as its owner lives.
class Job final : public IJob {
public:
    Job(const Object& owner, std::function<void()> action, float after, bool isRealTime);

    void Execute() override;
    /// Makes this job run the callbacks of `b` too.
    void Add(const Job& b);
    /// Takes the callbacks of `b` out, and says whether none is left.
    bool Remove(const Job& b);

private:
    struct Action {
        Life owner;
        std::function<void()> call;
    };

    std::vector<std::shared_ptr<const Action>> _actions;
};

/// Runs callbacks after a delay in real time or in game time. Game time counts only while `IsUpdate` is set, so such
/// jobs freeze with a stopped battle. Of the jobs that fall due in one frame, the one pushed last runs first.
/// A callback may push and clear jobs.
class JobManager final : public DataManager<JobManager>, public IManagerUpdate {
public:
    void Init() override;
    void Delete() override { AllClear(); }
    void UpdateManager() override;

    /// Calls `action(arguments...)` in `after` seconds, unless `owner` is destroyed first. The arguments are copied.
    template <class Action, class... Arguments>
    std::shared_ptr<IJob> PushAfter(const Object& owner, float after, bool isRealTime, Action action,
                                    Arguments... arguments) {
        return PushAfter(std::make_shared<Job>(owner, std::bind_front(action, arguments...), after, isRealTime));
    }
    std::shared_ptr<IJob> PushAfter(std::shared_ptr<IJob> job);

    /// The only cancellation: drops every waiting job.
    void AllClear();

    size_t JobCount() const { return _jobs.size(); }

private:
    std::vector<std::shared_ptr<IJob>> _jobs;  // in push order
    bool _wasCleared = false;                  // since the current walk began
};
