/*
 * Checks the order in which events and delayed jobs reach their callbacks, and what happens when
 * callbacks change the very list that is being run or when owners die. Observer tests need no
 * engine and raise events directly. Job tests advance the engine and then the job manager by hand,
 * one step per frame, and read back the text that the callbacks left.
 */
#include "framework/events/JobManager.h"
#include "framework/events/ObserverManager.h"
#include "support/EngineFixture.h"

namespace {

constexpr eObserverType Gold = eObserverType::Update_GOLD;

struct Listener : Object {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    void OnGold(int gold) {
        heard += fmt::format("{}{} ", name, gold);
        // Cleared before it is called, because the callback raises the event again and would
        // otherwise run itself without end.
        if (then) std::exchange(then, nullptr)();
    }
    void OnGoldAgain(int) { heard += "again "; }

    std::string& heard;
    char name;
    std::function<void()> then;
};

class ObserverManagerTest : public testing::Test {
protected:
    void Add(Listener& listener) { bus.AddListener<Gold>(&listener, &Listener::OnGold); }
    void Remove(Listener& listener) { bus.RemoveListener<Gold>(&listener, &Listener::OnGold); }
    std::string Raise(int gold) {
        bus.OnEvent<Gold>(gold);
        return std::exchange(heard, {});
    }

    ObserverManager bus;
    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(ObserverManagerTest, AListenerIsAnOwnerWithOneHandler) {
    Add(a);
    Add(b);
    Add(a);
    bus.AddListener<Gold>(&a, &Listener::OnGoldAgain);
    // Adding `a` twice does not make it hear twice; it moves behind `b`. A second handler of the
    // same owner counts as a listener of its own.
    EXPECT_EQ(Raise(1), "b1 a1 again ");

    Remove(a);
    Remove(b);
    EXPECT_EQ(Raise(2), "again ");
    bus.RemoveListener<Gold>(&a, &Listener::OnGoldAgain);
    EXPECT_FALSE(bus.IsAddedEvent(Gold));
}

TEST_F(ObserverManagerTest, ARaiseReachesTheLivingListenersOfItsStart) {
    auto doomed = std::make_unique<Listener>(heard, 'd');
    for (Listener* listener : {&a, doomed.get(), &b}) Add(*listener);
    a.then = [&] {
        Remove(b);
        Add(c);
        doomed.reset();
        bus.OnEvent<Gold>(2);
    };
    // The inner raise finds a and c. The outer one goes on with the list from its start: d is dead
    // and skipped, b still hears although removed, and c came too late.
    EXPECT_EQ(Raise(1), "a1 a2 c2 b1 ");
}

class JobManagerTest : public EngineFixture {
protected:
    void Push(const char* name, float after, bool isRealTime = false) {
        jobs.PushAfter(
            owner, after, isRealTime, [this](const char* text) { ran += text; }, name);
    }
    std::string Walk(int frames = 1) {
        while (frames-- > 0) {
            RunFrames();
            jobs.UpdateManager();
        }
        return std::exchange(ran, {});
    }

    JobManager jobs;
    Object owner;
    std::string ran;
};

TEST_F(JobManagerTest, GameTimeCountsOnlyWhileTheSchedulerRuns) {
    Push("first", 1);
    Push("second", 1);
    Push("real", 1, true);
    RunFor(5);
    // Real time passed during `RunFor` without any updates, so the real job is due at the first
    // one. The game-time jobs have counted a single frame by then.
    EXPECT_EQ(Walk(), "real");
    EXPECT_EQ(Walk(57), "");
    // After 58 updates one second is not yet over, and after 61 it is. Jobs due together run with
    // the latest pushed first.
    EXPECT_EQ(Walk(3), "secondfirst");
    EXPECT_EQ(jobs.JobCount(), 0u);
}

TEST_F(JobManagerTest, ACallbackMayPushAndClear) {
    Push("cleared", 0);
    Push("cleared", 0);
    jobs.PushAfter(owner, 0, false, [this] {
        jobs.AllClear();
        for (const char* name : {"a", "b", "c"}) Push(name, 0);
    });
    jobs.PushAfter(owner, 0, false, [this] { Push("cleared", 0); });
    // The last job pushed runs first and adds another; the one before it then clears everything
    // and pushes three. Jobs pushed during an update wait for the next, so nothing is printed
    // here.
    EXPECT_EQ(Walk(), "");
    EXPECT_EQ(Walk(), "cba");
}

TEST_F(JobManagerTest, AJoinedJobRunsTheCallbacksWhoseOwnersLive) {
    auto gone = std::make_unique<Object>();
    const auto job = std::make_shared<Job>(
        owner, [this] { ran += "own "; }, 0, false);
    const Job added(
        owner, [this] { ran += "added"; }, 0, false),
        removed(
            owner, [this] { ran += "removed"; }, 0, false);
    job->Add(Job(
        *gone, [this] { ran += "orphan"; }, 0, false));
    job->Add(removed);
    job->Add(added);
    // The result is false here, yet the callback is taken out: "removed" is missing from the run
    // below.
    EXPECT_FALSE(job->Remove(removed));

    jobs.PushAfter(job);
    // The joined job's own owner lives on, but each callback also depends on the owner it came
    // with.
    gone.reset();
    EXPECT_EQ(Walk(), "own added");
}

}  // namespace
