/*
 * Searches a node's descendants by name, finishing each child's whole subtree before its next
 * sibling; the starting node itself is not compared.
 */
#include "framework/utility/Extensions.h"

#include "engine/scene/Node.h"

Node* TransformExtensions::FindChildWithName(const Node& parent, std::string_view targetName) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == targetName) return child.get();
        if (Node* match = FindChildWithName(*child, targetName)) return match;
    }
    return nullptr;
}
