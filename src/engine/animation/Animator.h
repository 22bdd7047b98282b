#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Enum.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

struct AnimationState;
struct ClipSet;

/// What a clip's pixel is worth on the nodes it moves: a fraction of a world unit, or a whole unit on a canvas.
enum class AnimationSpace { World, Screen };
BOOST_DESCRIBE_ENUM(AnimationSpace, World, Screen)

/// Plays clips on the nodes below it; docs/animation.md describes how they are written.
///
/// When it stops being live it returns to its first state and its rest pose, and forgets triggers, parameters and layer
/// weights. Its speed, overrides and event names stay.
class Animator final : public Component {
public:
    /// Restarts the state of that name at the animator's next turn, unless another trigger is set before then.
    /// A trigger that names no state does nothing.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Jumps into a state without a fade, and without the events before `normalizedTime`. The nodes follow at the next
    /// turn or `Advance`.
    void Play(std::string_view state, float normalizedTime = 0);
    /// One turn. The engine gives every live animator one per frame.
    void Advance(float seconds);

    void SetFloat(std::string_view parameter, float value);
    /// How much layer 1 covers layer 0, from 0 to 1. Layer 0 always plays in full, whatever its weight.
    void SetLayerWeight(int layer, float weight);

    // Of layer 0:
    std::string_view StateName() const;
    /// How often the clip has played; it runs on past 1.
    float NormalizedTime() const;
    /// A trigger is waiting for the next turn.
    bool IsInTransition() const { return _layers[0].pending != nullptr; }

    /// Overrides stand in place of the clips they replace.
    const std::vector<const AnimationClip*>& Clips() const { return _clips; }
    /// The clip that layer 0 starts in, or null before the clips are known.
    const AnimationClip* StartClip() const;
    /// The clip of that name, or else the one whose name with a * fits best. Null when there is none.
    const AnimationClip* FindClip(std::string_view name) const;
    /// Seconds; 0 when there is no such clip.
    float ClipLength(std::string_view name) const;
    /// For this animator alone, plays `clip` in place of the first of its own clips whose name contains `namePart`, and
    /// says whether there is one. A null `clip` brings the original back.
    bool OverrideClip(std::string_view namePart, AnimationClipPtr clip);
    /// For this animator alone, the clip's events take these names in turn.
    void RenameEvents(const AnimationClip& clip, std::vector<std::string> names);

    float speed = 1;  // 0 holds the pose; triggers still act
    /// With the name of each event that layer 0 passes, once the nodes are posed.
    Signal<std::string_view> eventFired;

    void Fields(FieldList& fields) override;
    void Expand() override;

private:
    friend class Animators;

    struct Layer {
        const AnimationState* state = nullptr;
        const AnimationState* pending = nullptr;
        double played = 0;    // seconds of the clip since the state began, forwards or backwards
        double playhead = 0;  // seconds into the clip; neither wrapped nor clamped
        bool isFresh = true;  // the playhead has not moved yet, so an event right under it is still to fire
        float weight = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    void Reset();
    void Enter(const AnimationState& state, float fade);
    void StartFade(float seconds);
    void MovePlayhead(Layer& layer, float seconds);
    void Pose();
    void FireEvents(double from, double to, bool includesFrom);
    const AnimationClip& ClipOf(const AnimationState& state) const;

    std::string _files;
    std::string _start;
    AnimationSpace _space = AnimationSpace::World;
    const XmlElement* _markup = nullptr;

    const ClipSet* _set = nullptr;             // lives as long as the engine
    std::vector<const AnimationClip*> _clips;  // index for index with those of the set
    std::map<size_t, AnimationClipPtr> _overrides;
    std::map<const AnimationClip*, std::vector<std::string>> _eventNames;
    std::map<std::string, float, std::less<>> _parameters;

    std::array<Layer, 2> _layers;
    float _fadeLength = 0;  // seconds
    float _fadeLeft = 0;
    int _entries = 0;  // counts changes of state, so that a turn notices when a listener makes one
    bool _isListed = false;
    Skeleton _skeleton;
};
