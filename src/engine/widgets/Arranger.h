#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"

class Component;
class Node;

/// Which sides of a node follow its content. The node grows around its pivot.
enum class ContentFit { None, Width, Height, Both };
BOOST_DESCRIBE_ENUM(ContentFit, None, Width, Height, Both)

/// The side of a component that sizes or places nodes. Sizes are handed down the tree first, then fitted on the way up.
class Arranger {
public:
    /// Lays out a node and the active nodes below it now, in the scene or not. Live ones need no call: the engine lays
    /// them out before each frame is drawn.
    static void Arrange(Node& node);
    /// Arranges the components' nodes, leaving out those that an earlier one has covered.
    static void ArrangeAll(std::span<const Handle<Component>> components);

protected:
    ~Arranger() = default;

    virtual void BeforeChildren() {}
    virtual void AfterChildren() = 0;

    /// Gives a node the sides of `content` that `fit` names.
    static void FitToContent(Node& node, ContentFit fit, Vec2 content);
    /// Gives a node that length along an axis (0 is x), whatever its anchors.
    static void SetLength(Node& node, int axis, float length);

private:
    static inline std::uint64_t _pass = 0;
    std::uint64_t _lastPass = 0;
};
