#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"

class Node;

/// The nodes that one animator moves, and the pose that it is putting together for them.
///
/// A pose is built by `Begin`, any number of `Blend` and `Fade` calls, and `Apply`. Whatever else changes a node
/// between two poses changes its rest pose, so code and clips can move the same node.
class Skeleton {
public:
    bool IsBound() const { return _isBound; }
    /// Finds the nodes that the clips name. A pixel of theirs is `pixel` units of the nodes.
    void Bind(Node& root, const std::vector<const AnimationClip*>& clips, float pixel);
    /// Puts the nodes back at rest and forgets them.
    void Unbind();

    /// Starts a pose, at rest.
    void Begin();
    /// Moves the pose by `weight` towards the bound clip `index` at `time`: on the nodes named in `only`, or on all.
    void Blend(size_t index, const AnimationClip& clip, float time, float weight, const std::vector<std::string>& only);
    /// Remembers the pose that is showing.
    void Freeze();
    /// Moves the pose by `weight` towards the remembered one.
    void Fade(float weight);
    void Apply();
    void Rest();

private:
    using Values = std::array<float, ChannelCount>;

    struct Limb {
        Handle<Node> node;
        std::bitset<ChannelCount> animated;
        Values rest{};
        Values written{};  // what the node was left with
        Values pose{};
        Values frozen{};
        const std::string* sprite = nullptr;  // of the pose, in its clip; null for the node's own
        const std::string* shownSprite = nullptr;
    };

    static Values Read(const Limb& limb);
    static void Write(Limb& limb, const Values& values);

    std::vector<Limb> _limbs;
    std::vector<std::vector<int>> _limbOfTrack;  // by clip and track; -1 when the node is missing
    float _pixel = 1;
    bool _isBound = false;
};
