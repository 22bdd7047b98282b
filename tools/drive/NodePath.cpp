/*
 * Resolves a slash-separated path one name at a time, with a breadth-first search that starts from
 * the node the previous name led to.
 */
#include "drive/NodePath.h"

#include "engine/base/Parse.h"
#include "engine/scene/Node.h"

namespace {

Node* FindNamed(Node& top, std::string_view name) {
    int number = 1;
    // A mark with no number after it stays part of the name.
    if (const size_t mark = name.find('#'); mark != name.npos && Parse(name.substr(mark + 1), number)) {
        name = name.substr(0, mark);
    }
    Node* hidden = nullptr;
    std::vector<Node*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->Children()) {
            queue.push_back(child.get());
            if (child->Name() != name) continue;
            // The count falls at showing matches alone: for "Slot#2" the first brings it to 1, the
            // second to 0.
            if (child->IsActiveInScene() && --number == 0) return child.get();
            if (!child->IsActiveInScene() && !hidden) hidden = child.get();
        }
    }
    return hidden;
}

}  // namespace

Node* FindNode(Node& top, std::string_view path) {
    Node* node = &top;
    for (std::string_view name : Split(path, "/")) {
        if (name != ".") node = FindNamed(*node, name);
        if (!node) break;
    }
    return node;
}
