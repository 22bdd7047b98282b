#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Object.h"

class Component;
class Node;
class Paintable;

/// The nodes that one animator moves, and the pose that it is putting together for them.
///
/// A pose is built by `Begin`, any number of `Blend` and `Fade` calls, and `Apply`. Whatever else changes a node
/// between two poses changes its rest pose, so code and clips can move the same node.
class Skeleton {
public:
    bool IsBound() const { return _isBound; }
    /// Finds the nodes that the clips name. A pixel of theirs is `pixel` units of the nodes.
    void Bind(Node& root, const std::vector<const AnimationClip*>& clips, float pixel);
    /// Puts the nodes back at rest, until the next `Bind`.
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
    /// Shows the rest pose.
    void Rest();

private:
    static constexpr size_t NumberCount = static_cast<size_t>(Channel::Frame);

    struct Values {
        std::array<float, NumberCount> numbers{};
        const Sprite* sprite = nullptr;

        float& operator[](Channel channel) { return numbers[static_cast<size_t>(channel)]; }
        float operator[](Channel channel) const { return numbers[static_cast<size_t>(channel)]; }
    };

    struct Limb {
        Handle<Node> node;
        std::bitset<NumberCount + 1> animated;  // by channel, in any of the clips
        bool isPainted = false;
        const Component* painter = nullptr;  // on the node
        Paintable* paintable = nullptr;      // the same component
        Values rest;
        Values written;  // what the node was left with
        Values pose;     // as in a clip
        Values frozen;

        void FindPainter();
        Values Read();
        void Write();
    };

    int LimbFor(Node& node, Channel channel);

    std::vector<Limb> _limbs;
    std::vector<std::vector<int>> _limbOfTrack;  // by clip and track; -1 when the node is missing
    float _pixel = 1;
    bool _isBound = false;
};
