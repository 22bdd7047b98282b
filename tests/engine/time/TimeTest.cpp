/*
 * Checks what happens over time: coroutines, timers, tweens and easing curves. Routines and
 * callbacks append words to one trace, so a single string shows what ran and in which order.
 * RunFor and RunFrames move the time on. Everything started here belongs to a node or component,
 * whose end must also end the work.
 */
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "support/EngineFixture.h"

namespace {

class TimeTest : public EngineFixture {
protected:
    Routine Inner() {
        trace += "inner ";
        co_await WaitSeconds(1);
    }
    Routine Outer() {
        trace += "begin ";
        co_await NextFrame();
        co_await Inner();
        trace += "end ";
    }
    // Copies the word, as the callback runs long after this call has returned.
    std::function<void()> Note(std::string word) {
        return [this, word] { trace += word + " "; };
    }

    // Made while the fixture is constructed, which works because the base class has set up the
    // engine by then.
    Node& node = Scene::Get().Create("Node");
    std::string trace;
};

TEST_F(TimeTest, RoutinesStartAtOnceAndNest) {
    Routines::Start(node, Outer());
    // Start itself runs the routine up to its first co_await, before any frame.
    EXPECT_EQ(trace, "begin ");
    RunFor(0.9);
    EXPECT_EQ(trace, "begin inner ");
    RunFor(0.2);
    EXPECT_EQ(trace, "begin inner end ");
}

TEST_F(TimeTest, RoutinesAndTimersGoOnWhileTheirOwnerIsInactive) {
    Component& component = node.Add<Component>();
    Routines::Start(component, Outer());
    Timers::After(component, 0.5f, Note("timer"));
    node.SetActive(false);
    // The timer fires at 0.5, ahead of the routine, whose inner wait takes a full second.
    RunFor(2);
    EXPECT_EQ(trace, "begin inner timer end ");
}

TEST_F(TimeTest, EverythingIsDroppedWithItsOwner) {
    Routines::Start(node, Outer());
    Timers::Repeat(node, "Tick", 0.5f, 0.1f, Note("timer"));
    Tween::Scale(node, Vec2(2), 1).OnComplete(node, Note("tween"));
    // Long enough for the routine to reach its inner wait, too short for the timer or the tween to
    // report.
    RunFrames(2);
    node.Destroy();
    RunFor(2);
    EXPECT_EQ(trace, "begin inner ");
}

TEST_F(TimeTest, TimersWaitForALaterFrameRepeatAndCancel) {
    // The inner timer is set during the first frame and has no delay, yet it must wait for the
    // second. Otherwise a timer that renews itself could keep a frame from ending.
    Timers::After(node, 0, [this] { Timers::After(node, 0, Note("second")); });
    RunFrames();
    EXPECT_EQ(trace, "");
    RunFrames();
    EXPECT_EQ(std::exchange(trace, {}), "second ");

    Timers::Repeat(node, "Tick", 0.5f, 0.25f, Note("tick"));
    Timers::After(node, "Other", 2, Note("other"));
    // Ticks fall at 0.5, 0.75 and 1.0. The next, at 1.25, is cancelled by name, which leaves
    // "Other" to fire at 2.
    RunFor(1.1);
    Timers::Cancel(node, "Tick");
    RunFor(1);
    EXPECT_EQ(trace, "tick tick tick other ");
}

TEST_F(TimeTest, ASequenceRunsItsStepsFromWhereTheLastEnded) {
    Tween sequence = Tween::Sequence(node)
                         .Append(Tween::LocalMove(node, {10, 0}, 1))
                         .Append(Tween::LocalMove(node, {20, 0}, 1).SetEase(Ease::Linear))
                         .Join(Tween::Scale(node, Vec2(3), 0.5f))
                         .OnComplete(node, Note("done"));
    // Half way through the second move, from 10 to 20. The joined scale began with that move at
    // 1.0 and has just ended.
    RunFor(1.5);
    EXPECT_NEAR(node.LocalPosition().x, 15, 0.01);
    EXPECT_NEAR(node.LocalScale().x, 3, 0.01);
    sequence.Pause();
    RunFor(5);
    // Rewinding restores the values from before the first step, and nothing moves until Play.
    sequence.Rewind();
    EXPECT_EQ(node.LocalPosition(), Vec2(0));
    EXPECT_EQ(node.LocalScale(), Vec2(1));
    sequence.Play();
    RunFor(3);
    EXPECT_EQ(node.LocalPosition(), Vec2(20, 0));
    EXPECT_EQ(trace, "done ");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TimeTest, YoyoAndShakeEndWhereTheyBeganAndAKillStopsShort) {
    Tween::Scale(node, Vec2(0.5f), 0.5f).SetDelay(1).SetLoops(2, Loop::Yoyo);
    Tween::Shake(node, 2, 3, 15, 90);
    // The delay of 1 and one loop of 0.5 bring the scale to its far end. The second loop leads
    // back by 2.0, when the shake ends too.
    RunFor(1.5);
    EXPECT_NEAR(node.LocalScale().x, 0.5f, 0.01);
    EXPECT_NE(node.LocalPosition(), Vec2(0));
    RunFor(1);
    EXPECT_EQ(node.LocalScale(), Vec2(1));
    EXPECT_NEAR(glm::length(node.LocalPosition()), 0, 1e-4);

    Tween::Value(node, 0, 90, 1, [this](float degrees) { node.SetLocalRotation(degrees); })
        .SetEase(Ease::Linear)
        .OnComplete(node, Note("done"));
    RunFor(0.5);
    // Leaves the value where it is, at 45 of 90, and does not call OnComplete.
    Tween::KillAll(node);
    RunFor(1);
    EXPECT_NEAR(node.LocalRotation(), 45, 0.1);
    EXPECT_EQ(trace, "");
}

TEST(EaseTest, KnownPoints) {
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877f, 1e-3);
    EXPECT_NEAR(Eased(Ease::InBack, 0.5f), -0.0877f, 1e-3);
    // Falls in the curve's second arc: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75.
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, 1e-3);
    EXPECT_NEAR(Eased(Ease::InOutQuad, 0.25f), 0.125f, 1e-6);
}

}  // namespace
