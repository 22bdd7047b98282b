/*
 * Animates values as functions of time. Begin registers a shared state that Advance moves on each
 * frame through Seek, which turns the time into a pass and a position, and Show, which applies the
 * eased value and hands the position to the steps of a sequence. Handles share that state, so
 * setters act on a tween already registered. Stopping only sets flags; Advance drops the state
 * from its list after the walk.
 */
#include "engine/time/Tween.h"

#include <ranges>

#include "engine/base/Signal.h"
#include "engine/host/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

/// A tween is a function of its time, so that a sequence can run its steps forwards and backwards.
struct TweenState {
    // `start` is in the sequence's own time, and steps may overlap.
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    Life target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    std::function<void()> capture;  // reads the starting value, once
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::vector<Step> steps;
    float lastAppend = 0;

    float time = 0;
    int pass = 0;
    bool begun = false;
    bool complete = false;
    bool paused = false;
    bool killed = false;
    // A nested tween is moved by its sequence, which also keeps it alive once Advance has dropped
    // it from the list.
    bool nested = false;

    // The delay comes once, before the first pass, and a loop count below 1 counts as one pass.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    bool IsOver() const { return killed || !target.IsAlive(); }

    // Goes to an absolute time, which may lie before the present one.
    void Seek(float to) {
        if (IsOver()) return;
        if (to < delay) {
            Reset();
            // Set after Reset, which puts the time back to 0.
            time = to;
            return;
        }
        time = to;
        begun = true;
        // Emptied as it is called, so later passes and rewinds start from the same value.
        if (capture) std::exchange(capture, {})();

        const bool done = loops != Tween::Forever && time >= Length();
        // With duration 2, delay 1 and 3 loops the length is 7: time 4 is in pass 1 at position 1,
        // and time 7 stays in pass 2, at its end, instead of opening a fourth.
        const int newPass = done ? std::max(loops, 1) - 1 : duration > 0 ? FloorToInt((time - delay) / duration) : 0;
        // A frame may jump over the end of a pass. The end is shown first so that the remaining
        // steps finish, then all are reset to play again.
        if (std::exchange(pass, newPass) != newPass && loopKind == Loop::Restart) {
            Show(duration);
            ResetStepsAfter(-1);
        }
        const float position = done ? duration : time - delay - static_cast<float>(pass) * duration;
        // Odd passes run backwards: position 0.5 of 2 is shown as 1.5.
        Show(loopKind == Loop::Yoyo && pass % 2 == 1 ? duration - position : position);
        // Fires only when the tween turns complete, and not if a setter or step has just killed
        // it.
        if (!std::exchange(complete, done) && done && onComplete && !IsOver()) onComplete();
    }

    void Show(float position) {
        if (apply) apply(Eased(ease, duration > 0 ? position / duration : 1));
        // Steps that now lie ahead are undone before the others are shown, so their starting
        // values do not overwrite what those set.
        ResetStepsAfter(position);
        for (size_t i = 0; i < steps.size() && !IsOver(); ++i) {
            // A copy, so the step outlives any change that a callback makes to `steps`.
            const auto [start, step] = steps[i];
            const bool past = position >= start + step->Length();
            // A step that was passed is sent to its exact end once, even if the frame skipped it
            // entirely, and is then left alone.
            if (position >= start && !(past && step->complete)) step->Seek(past ? step->Length() : position - start);
        }
    }

    void ResetStepsAfter(float position) {
        // Goes from the last step to the first, so where several move the same value, the earliest
        // one's starting value is what remains. A position of -1 takes in every step that starts
        // at 0 or later.
        for (const Step& step : steps | std::views::reverse) {
            if (step.start > position) step.tween->Reset();
        }
    }

    void Reset() {
        // A tween that has not begun has captured nothing and must not write a value.
        if (begun && !IsOver()) {
            if (apply) apply(0);
            ResetStepsAfter(-1);
        }
        time = 0;
        pass = 0;
        begun = complete = false;
    }
};

Tween Tween::Begin(const Object& target, float duration) {
    Tween tween;
    tween._state = std::make_shared<TweenState>();
    tween._state->target = target.GetLife();
    tween._state->duration = std::max(duration, 0.0f);
    // No call is needed to start it: the next Advance moves it unless it is paused or nested by
    // then.
    Tweens::Get()._running.push_back(tween._state);
    return tween;
}

Tween Tween::Towards(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                     float duration) {
    Tween tween = Begin(target, duration);
    // Shared by both functions. It is filled when the delay is over, so the tween starts from the
    // value of that moment, not of its creation.
    const auto from = std::make_shared<Vec2>();
    tween._state->capture = [from, get = std::move(get)] { *from = get(); };
    tween._state->apply = [from, to, set = std::move(set)](float t) { set(glm::mix(*from, to, t)); };
    return tween;
}

Tween Tween::Scale(Node& node, Vec2 to, float duration) {
    return Towards(
        node, [&node] { return node.LocalScale(); }, [&node](Vec2 v) { node.SetLocalScale(v); }, to, duration);
}

Tween Tween::LocalMove(Node& node, Vec2 to, float duration) {
    return Towards(
        node, [&node] { return node.LocalPosition(); }, [&node](Vec2 v) { node.SetLocalPosition(v); }, to, duration);
}

Tween Tween::Shake(Node& node, float duration, float strength, int vibrato, float randomness) {
    const int jolts = std::max(2, ToInt(static_cast<float>(vibrato) * duration));
    // The first and last points stay zero, so the node returns to where it was.
    std::vector<Vec2> path(jolts + 1);
    float angle = Random::Cosmetic().Range(0.0f, 360.0f);
    for (int i = 1; i < jolts; ++i) {
        // Each jolt goes roughly opposite to the last, by up to `randomness` degrees off.
        angle += 180 + Random::Cosmetic().Range(-randomness, randomness);
        // The jolts fade: with 5 of them the factors are 1, 0.8, 0.6 and 0.4.
        path[i] = DirectionOf(angle) * strength * (1 - static_cast<float>(i - 1) / static_cast<float>(jolts));
    }
    Tween tween = Begin(node, duration).SetEase(Ease::Linear);
    // Only the change of the offset is applied, so shakes that overlap still end where the first began.
    tween._state->apply = [&node, jolts, path = std::move(path), applied = Vec2()](float t) mutable {
        const float along = Clamp01(t) * static_cast<float>(jolts);
        // At the end `along` equals `jolts`, and the limit keeps `jolt + 1` inside the path.
        const int jolt = std::min(ToInt(along), jolts - 1);
        const Vec2 offset = glm::mix(path[jolt], path[jolt + 1], along - static_cast<float>(jolt));
        node.SetLocalPosition(node.LocalPosition() + offset - std::exchange(applied, offset));
    };
    return tween;
}

Tween Tween::Value(const Object& target, float from, float to, float duration, std::function<void(float)> set) {
    Tween tween = Begin(target, duration);
    tween._state->apply = [from, to, set = std::move(set)](float t) { set(glm::mix(from, to, t)); };
    return tween;
}

Tween Tween::Sequence(const Object& target) {
    // The duration grows with each step. The steps get the plain position, so the ease of a
    // sequence does not bend them.
    return Begin(target, 0);
}

Tween Tween::Insert(float start, Tween step) {
    if (!step._state) return *this;
    step._state->nested = true;
    _state->lastAppend = start;
    // The length is read now, so a step needs its delay and loops set before it is inserted.
    _state->duration = std::max(_state->duration, start + step._state->Length());
    _state->steps.push_back({start, std::move(step._state)});
    return *this;
}

Tween Tween::Append(Tween step) {
    return _state ? Insert(_state->duration, std::move(step)) : *this;
}

Tween Tween::Join(Tween step) {
    // Starts with the step added last: appending 1 s and 0.5 s, then joining 2 s, gives starts 0,
    // 1 and 1 and a duration of 3.
    return _state ? Insert(_state->lastAppend, std::move(step)) : *this;
}

Tween Tween::SetEase(Ease ease) {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) {
    if (_state) std::tie(_state->loops, _state->loopKind) = std::pair(count, kind);
    return *this;
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> call) {
    if (_state) _state->onComplete = Owned(owner, std::move(call));
    return *this;
}

bool Tween::IsActive() const {
    return _state && !_state->IsOver() && !_state->complete;
}

void Tween::Pause() {
    if (_state) _state->paused = true;
}

void Tween::Play() {
    if (_state) _state->paused = false;
}

void Tween::Rewind() {
    if (!IsActive()) return;
    _state->Reset();
    // It stays at its start until Play.
    Pause();
}

void Tween::Kill() {
    if (_state) _state->killed = true;
}

void Tween::KillAll(const Object& target) {
    for (const auto& tween : Tweens::Get()._running) {
        // Nested tweens are left to their sequence, which may have another target.
        if (tween->target == target.GetLife() && !tween->nested) tween->killed = true;
    }
}

void Tween::UndoAll(const Object& target) {
    // A copy, as Reset calls setters that may begin tweens. Undoing the latest first lets the
    // oldest starting value win.
    const auto running = Tweens::Get()._running;
    for (const auto& tween : running | std::views::reverse) {
        if (tween->target == target.GetLife() && !tween->nested && !tween->complete) tween->Reset();
    }
    KillAll(target);
}

void Tweens::Advance() {
    // Tweens begun during the walk wait for the next frame.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        // Refers to the state and not to the list's element, which may move when a callback begins
        // a tween.
        TweenState& tween = *_running[i];
        if (!tween.paused && !tween.nested && !tween.complete) tween.Seek(tween.time + Time::Delta());
    }
    std::erase_if(_running, [](const auto& tween) { return tween->IsOver() || tween->complete || tween->nested; });
}
