/*
 * Turns markup into clips and the states that play them. `Read` may run several times, later
 * entries replacing earlier ones of the same name, and `Link` then resolves clip names to indexes.
 * Nothing may be added after that, because animators keep those indexes and pointers to the
 * states.
 */
#include "engine/animation/ClipSet.h"

#include "engine/assets/Xml.h"

namespace {

AnimationState ReadState(const XmlElement& element, std::string_view name, std::string_view clipName) {
    AnimationState state;
    state.name = name;
    state.clipName = clipName;
    state.next = element.Text("next");
    state.source = &element;
    element.Read("fade", state.fade);
    // The layer indexes the animator's array of two, so other values fall back to 0.
    if (element.Read("layer", state.layer) && state.layer != 0 && state.layer != 1) {
        element.ReportBadValue("layer", element.Text("layer"));
        state.layer = 0;
    }
    // A number is a fixed rate, as in speed="1.5"; other text names the parameter that
    // `Animator::SetFloat` sets.
    if (float rate; Parse(element.Text("speed"), rate)) {
        state.rate = rate;
    } else {
        state.rateParameter = element.Text("speed");
    }
    for (std::string_view node : Split(element.Text("only"), " ,")) state.only.emplace_back(node);
    return state;
}

const std::string& NameOf(const AnimationClipPtr& clip) {
    return clip->name;
}

template <class T, class Name>
void Put(std::vector<T>& list, T item, Name name) {
    // A replacement keeps the old position. Order matters, because `Animator::Reset` enters the
    // first state of each layer.
    const auto known = std::ranges::find(list, std::invoke(name, item), name);
    (known == list.end() ? list.emplace_back() : *known) = std::move(item);
}

}  // namespace

void ClipSet::Read(const XmlElement& element) {
    for (const XmlElement& child : element.children) {
        const std::string_view name = child.Text("name");
        if (child.name == "Clip" && !name.empty()) {
            Put<AnimationClipPtr>(clips, AnimationClip::Read(child), NameOf);
            // A clip brings a state of its own, named by its "state" attribute or else like the
            // clip.
            Put(states, ReadState(child, child.Find("state") ? child.Text("state") : name, name),
                &AnimationState::name);
        } else if (child.name == "State" && !name.empty()) {
            child.AllowOnly({"name", "clip", "next", "fade", "speed", "layer", "only"});
            Put(states, ReadState(child, name, child.Text("clip")), &AnimationState::name);
        } else {
            child.Report("expected a <Clip> or a <State>, with a name");
        }
    }
}

void ClipSet::Link() {
    for (AnimationState& state : states) {
        // A clip that is not found gives `clips.size()`, which marks the state for removal below.
        state.clip = std::ranges::find(clips, state.clipName, NameOf) - clips.begin();
        if (state.clip == clips.size()) state.source->Report(fmt::format("there is no clip \"{}\"", state.clipName));
        if (!state.next.empty() && !FindState(state.next)) {
            state.source->Report(fmt::format("there is no state \"{}\"", state.next));
        }
    }
    std::erase_if(states, [&](const AnimationState& state) { return state.clip == clips.size(); });
}

const AnimationState* ClipSet::FindState(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &AnimationState::name);
    return state == states.end() ? nullptr : &*state;
}
