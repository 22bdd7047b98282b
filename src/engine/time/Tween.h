#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Service.h"
#include "engine/time/Ease.h"

class Node;
struct TweenState;

enum class Loop { Restart, Yoyo };

/// Names a change that runs over game time. It starts by itself, from the value that its target has when its delay is
/// over, goes on while the target is inactive and is dropped with it. An empty or finished Tween ignores every call.
///
///     Tween::Scale(panel, Vec2(1), 0.1f).SetEase(Ease::OutBack).OnComplete(*this, [this] { Opened(); });
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Scale(Node& node, Vec2 to, float duration);
    static Tween LocalMove(Node& node, Vec2 to, float duration);
    /// Jolts the local position `vibrato` times a second, ever more weakly, and ends where it began. Each jolt turns
    /// back on the last, give or take `randomness` degrees.
    static Tween Shake(Node& node, float duration, float strength, int vibrato, float randomness);
    static Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set);
    /// For anything with a field `Alpha`.
    template <class T>
    static Tween Fade(T& target, float to, float duration) {
        return Towards(
            target, [&target] { return Vec2(target.Alpha); }, [&target](Vec2 v) { target.Alpha = v.x; }, Vec2(to),
            duration);
    }
    static Tween Towards(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                         float duration);

    /// An empty timeline. The tweens put on it are driven by it alone, so set them up first.
    static Tween Sequence(const Object& target);
    Tween Append(Tween step);
    /// Starts together with the step appended last.
    Tween Join(Tween step);

    /// The default is OutQuad.
    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    /// `count` passes in all, or `Forever`.
    Tween SetLoops(int count, Loop kind = Loop::Restart);
    Tween OnComplete(const Object& owner, std::function<void()> call);

    /// Neither finished nor killed; a paused tween counts.
    bool IsActive() const;
    void Pause();
    void Play();
    /// Puts the target back where the tween found it, and pauses.
    void Rewind();
    /// Stops where it is, without OnComplete.
    void Kill();

    static void KillAll(const Object& target);
    /// Rewinds, then kills, every tween of the target.
    static void UndoAll(const Object& target);

private:
    static Tween Begin(const Object& target, float duration);
    Tween Insert(float start, Tween step);

    std::shared_ptr<TweenState> _state;
};

/// The running tweens.
class Tweens : public Service<Tweens> {
public:
    void Advance();
    void Clear() { _running.clear(); }

private:
    friend class Tween;

    std::vector<std::shared_ptr<TweenState>> _running;
};
