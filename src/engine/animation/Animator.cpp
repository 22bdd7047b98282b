/*
 * Plays states on two layers and turns them into node poses and events. `Prepare` finds the shared
 * clip set and enters the first states once, on first use. `Advance` then enters triggered states,
 * moves the playheads, has the skeleton build the pose, raises the events that layer 0 passed, and
 * enters the next states of clips that have played out. `_entries` counts entered states and
 * swapped clips, so that a turn notices when a listener changes what is playing.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animators.h"
#include "engine/assets/Xml.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<Animator> AnimatorType("Animator");

/// Bounds the events of one turn when code has divided by a duration of zero.
constexpr double MaxPlaysPerTurn = 100;

// The star stands for any run of characters, even none. The size check keeps the two halves from
// sharing characters: "aba" does not fit "ab*ba", since 3 + 1 is less than 5.
bool Fits(std::string_view pattern, std::string_view name) {
    const size_t star = pattern.find('*');
    return star != pattern.npos && name.size() + 1 >= pattern.size() && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

// Rounding down also wraps backward play: at -0.25 in a looping clip of 1 second, floor gives -1
// and the result is 0.75. Without looping, the clip holds its first or last moment.
float TimeInClip(const AnimationClip& clip, double playhead) {
    if (!clip.loops) return static_cast<float>(std::clamp<double>(playhead, 0, clip.length));
    return static_cast<float>(playhead - std::floor(playhead / clip.length) * clip.length);
}

}  // namespace

void Animator::Fields(FieldList& fields) {
    fields("Clips", _files);
    fields("Start", _start);
    fields("Space", _space);
    fields("Speed", speed);
    fields.Markup(_markup);
}

void Animator::Expand() {
    _set = &Animators::Get().SetOf(_files, _markup);
    if (!_start.empty() && !_set->FindState(_start) && _markup) {
        _markup->Report(fmt::format("there is no state \"{}\"", _start));
    }
    _clips.clear();
    for (const AnimationClipPtr& clip : _set->clips) _clips.push_back(clip.get());
}

// Other components of the same template may use the animator before its own OnCreate.
void Animator::Prepare() {
    if (_set) return;
    Expand();
    Reset();
}

void Animator::OnCreate() {
    Prepare();
}

void Animator::OnEnable() {
    Animators::Get().List(*this);
}

void Animator::OnDisable() {
    Reset();
    _skeleton.Rest();
}

// Each layer enters its first listed state, then the start state replaces the one in its own
// layer. Weights drop to 0, so layer 1 runs unseen until `SetLayerWeight`.
void Animator::Reset() {
    _layers = {};
    _parameters.clear();
    _fadeLeft = 0;
    for (const AnimationState& state : _set->states) {
        if (!_layers[state.layer].state) Enter(state, 0);
    }
    if (const AnimationState* start = _set->FindState(_start.empty() ? "Idle" : _start)) Enter(*start, 0);
}

const AnimationClip* Animator::StartClip() const {
    if (!_set) return nullptr;
    const AnimationState* start = _set->FindState(_start.empty() ? "Idle" : _start);
    if (!start || start->layer != 0) {
        const auto first = std::ranges::find(_set->states, 0, &AnimationState::layer);
        start = first == _set->states.end() ? nullptr : &*first;
    }
    return start ? &ClipOf(*start) : nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
    Prepare();
    if (const AnimationState* state = _set->FindState(trigger)) _layers[state->layer].pending = state;
}

void Animator::ResetTrigger(std::string_view trigger) {
    for (Layer& layer : _layers) {
        if (layer.pending && layer.pending->name == trigger) layer.pending = nullptr;
    }
}

void Animator::Play(std::string_view name, float normalizedTime) {
    Prepare();
    const AnimationState* state = _set->FindState(name);
    if (!state) return;
    Enter(*state, 0);
    Layer& layer = _layers[state->layer];
    // Backward play starts at the clip's end: with a length of 2, a rate of -1 and
    // `normalizedTime` 0.25, `played` is 0.5 and the playhead 1.5.
    layer.played = double(normalizedTime) * ClipOf(*state).length;
    layer.playhead += state->rate < 0 ? -layer.played : layer.played;
    layer.isFresh = normalizedTime == 0;
}

void Animator::Enter(const AnimationState& state, float fade) {
    Layer& layer = _layers[state.layer];
    // Of the old layer only the weight is kept; a waiting trigger is dropped too.
    layer = {.state = &state, .playhead = state.rate < 0 ? ClipOf(state).length : 0, .weight = layer.weight};
    ++_entries;
    StartFade(fade);
}

// One fade serves both layers. The frozen pose includes any fade in progress, so a new one carries
// on from there.
void Animator::StartFade(float seconds) {
    _fadeLength = _fadeLeft = seconds;
    _skeleton.Freeze();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // Comes first because the `Reset` in a first `Prepare` would clear a value stored earlier.
    Prepare();
    _parameters[std::string(parameter)] = value;
}

void Animator::SetLayerWeight(int layer, float weight) {
    Prepare();
    weight = Clamp01(weight);
    if (layer == 1 && std::exchange(_layers[1].weight, weight) != weight) StartFade(AnimationState::DefaultFade);
}

std::string_view Animator::StateName() const {
    return _layers[0].state ? _layers[0].state->name : std::string_view();
}

float Animator::NormalizedTime() const {
    const Layer& base = _layers[0];
    return base.state ? static_cast<float>(base.played / ClipOf(*base.state).length) : 0;
}

const AnimationClip& Animator::ClipOf(const AnimationState& state) const {
    // Looks in `_clips`, not in the set, so an override reaches every state that uses its slot.
    // `ClipSet::Link` dropped the states without a clip, which keeps the index in range.
    return *_clips[state.clip];
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const AnimationClip* best = nullptr;
    size_t bestLength = 0;
    for (size_t i = 0; i < _clips.size() && !name.empty(); ++i) {
        // An override answers to the name of the clip that it replaces as well.
        for (const std::string_view own : {std::string_view(_clips[i]->name), std::string_view(_set->clips[i]->name)}) {
            if (own == name) return _clips[i];
            // An exact name ends the search; among patterns the longest wins. For "AttackLeft",
            // "Attack*" with 7 characters beats "Att*" with 4.
            if (own.size() <= bestLength || !Fits(own, name)) continue;
            best = _clips[i];
            bestLength = own.size();
        }
    }
    return best;
}

float Animator::ClipLength(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

bool Animator::OverrideClip(std::string_view namePart, AnimationClipPtr clip) {
    Prepare();
    for (size_t i = 0; i < _clips.size(); ++i) {
        if (_set->clips[i]->name.find(namePart) == std::string::npos) continue;
        // The skeleton's track table was built from the old clip, so the next `Pose` must bind
        // again.
        _skeleton.Unbind();
        _eventNames.erase(_clips[i]);
        _clips[i] = clip ? clip.get() : _set->clips[i].get();
        // `_overrides` owns the clip and `_clips` just points to it, so the pointer is taken
        // before this move.
        _overrides[i] = std::move(clip);
        ++_entries;
        return true;
    }
    return false;
}

void Animator::RenameEvents(const AnimationClip& clip, std::vector<std::string> names) {
    // An empty list is ignored because `FireEvents` divides by its size to pick a name.
    if (!names.empty()) _eventNames[&clip] = std::move(names);
}

void Animator::Advance(float seconds) {
    Prepare();
    for (Layer& layer : _layers) {
        if (layer.pending) Enter(*layer.pending, layer.pending->fade);
    }
    const Layer before = _layers[0];
    const int entries = _entries;
    for (Layer& layer : _layers) MovePlayhead(layer, seconds);
    // A sped-up clip must not spend most of its time fading in.
    _fadeLeft -= seconds * std::max(1.0f, speed);
    Pose();

    if (entries == _entries && before.state) FireEvents(before.playhead, _layers[0].playhead, before.isFresh);
    // Comes after the events, so those at a clip's end fire before its state is left. A waiting
    // trigger takes precedence over the next state.
    for (Layer& layer : _layers) {
        if (!layer.state || layer.pending || layer.state->next.empty()) continue;
        if (layer.played < ClipOf(*layer.state).length) continue;
        if (const AnimationState* next = _set->FindState(layer.state->next)) Enter(*next, next->fade);
    }
}

void Animator::MovePlayhead(Layer& layer, float seconds) {
    if (!layer.state) return;
    float rate = layer.state->rate;
    if (!layer.state->rateParameter.empty()) {
        const auto parameter = _parameters.find(layer.state->rateParameter);
        rate = parameter == _parameters.end() ? 0 : parameter->second;
    }
    const double limit = MaxPlaysPerTurn * ClipOf(*layer.state).length;
    const double step = std::clamp(double(seconds) * speed * rate, -limit, limit);
    // Zero seconds at infinite speed give NaN, which passes through the clamp. Without a step
    // `isFresh` stays set, so an event at the start waits for movement.
    if (step == 0 || std::isnan(step)) return;
    layer.playhead += step;
    layer.played += std::abs(step);
    layer.isFresh = false;
}

void Animator::Pose() {
    if (!_skeleton.IsBound())
        _skeleton.Bind(GetNode(), _clips, _space == AnimationSpace::World ? 1 / PixelsPerUnit : 1);
    _skeleton.Begin();
    for (const Layer& layer : _layers) {
        const float weight = &layer == &_layers[0] ? 1 : layer.weight;
        if (!layer.state || weight == 0) continue;
        const AnimationClip& clip = ClipOf(*layer.state);
        _skeleton.Blend(layer.state->clip, clip, TimeInClip(clip, layer.playhead), weight, layer.state->only);
    }
    // The weight is the old pose's remaining share: 0.06 of 0.08 seconds gives 0.75. A fade of 0
    // seconds is skipped, which avoids dividing by zero.
    if (_fadeLeft > 0) _skeleton.Fade(_fadeLeft / _fadeLength);
    _skeleton.Apply();
}

void Animator::FireEvents(double from, double to, bool includesFrom) {
    const AnimationClip& clip = ClipOf(*_layers[0].state);
    const int count = static_cast<int>(clip.events.size());
    if (count == 0 || from == to) return;

    const int entries = _entries;
    const int direction = to > from ? 1 : -1;
    // Events repeat along the unwrapped playhead. Going from 1.5 to 2.75 in a looping clip of 2
    // seconds covers plays 0 and 1, so an event at 0.5 fires at 2.5.
    const int firstPlay = clip.loops ? FloorToInt(from / clip.length) : 0;
    const int lastPlay = clip.loops ? FloorToInt(to / clip.length) : 0;
    for (int play = firstPlay; play != lastPlay + direction; play += direction) {
        for (int i = direction > 0 ? 0 : count - 1; i >= 0 && i < count; i += direction) {
            const double time = double(play) * clip.length + clip.events[i].time;
            // The start is excluded and the end included, so two turns that meet at an event do
            // not both fire it. The direction's sign makes this work backwards.
            const bool isPassed = (time - from) * direction > 0 && (to - time) * direction >= 0;
            if (!isPassed && !(includesFrom && time == from)) continue;

            const auto renamed = _eventNames.find(&clip);
            // A copy, because a listener may replace the clip or its names while the signal is
            // being raised.
            const std::string name =
                renamed == _eventNames.end() ? clip.events[i].name : renamed->second[i % renamed->second.size()];
            eventFired.Raise(name);
            // The listener may have released `clip` or entered another state, so the remaining
            // events are dropped.
            if (entries != _entries) return;
        }
    }
}
