#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Assets.h"

struct Sprite;

/// What a clip can change on a node. Up to `ScaleY` they are relative to the rest pose; the others replace it.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, Frame };

/// Keyframes for named nodes, and the events along them. Shared by every animator that plays it.
struct AnimationClip final : Asset {
    struct Track {
        std::string node;  // empty for the animator's own
        Channel channel;
        Curve curve;  // for `Channel::Frame`, an index into `sprites`
        std::vector<const Sprite*> sprites;
        float lead = 0;  // seconds ahead of the clip, less than its length
    };
    struct Event {
        float time = 0;  // seconds
        std::string name;
    };

    std::string name;
    float length = 1;  // seconds, above 0
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  // by time

    /// From a <Clip> element. What is wrong with it is reported and left out.
    static std::shared_ptr<AnimationClip> Read(const XmlElement& element);
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;
