#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

/// One way of playing a clip.
struct AnimationState {
    static constexpr float DefaultFade = 0.08f;

    std::string name;
    std::string clipName;
    size_t clip = 0;           // in its set
    std::string next;          // empty for none
    float fade = DefaultFade;  // seconds
    float rate = 1;
    std::string rateParameter;  // when not empty, it holds the rate
    int layer = 0;
    std::vector<std::string> only;  // the nodes it may move; empty for all
    const XmlElement* source = nullptr;
};

/// The clips and states of every animator that is written the same way.
struct ClipSet {
    std::vector<AnimationClipPtr> clips;
    std::vector<AnimationState> states;

    /// Adds the <Clip> and <State> children of `element`, each in place of an earlier one of its name.
    void Read(const XmlElement& element);
    /// After the last `Read`. Reports and drops the states whose clip is missing, and reports missing next states.
    void Link();

    const AnimationState* FindState(std::string_view name) const;
};
