/*
 * Resolves the node paths of templates and copies listed fields from a component to its clone. A
 * FieldList holds the addresses of one component's fields, filled by Collect, so it is usable only
 * while that component exists. CopyFrom reads through one list and writes through another, and
 * CopyMap redirects references inside the cloned subtree to their copies.
 */
#include "engine/scene/Fields.h"

namespace {

Node* OnlyShallowest(Node& top, std::string_view name) {
    for (std::vector<Node*> level{&top}; !level.empty();) {
        std::vector<Node*> below;
        for (Node* node : level) {
            for (const auto& child : node->Children()) below.push_back(child.get());
        }
        const auto count = std::ranges::count(below, name, &Node::Name);
        // The search ends at the first depth with a match: two matches there give null, even if a
        // deeper level has just one.
        if (count > 0) return count == 1 ? *std::ranges::find(below, name, &Node::Name) : nullptr;
        level = std::move(below);
    }
    return nullptr;
}

}  // namespace

Object* CopyMap::Lookup(Object* original) const {
    // Binary search, so the pairs must be sorted by original before the first lookup. An original
    // that is not listed, null included, comes back as it is.
    const auto found = std::ranges::lower_bound(pairs, original, {}, &std::pair<const Object*, Object*>::first);
    return found != pairs.end() && found->first == original ? found->second : original;
}

Node* ResolveReference(Node& from, std::string_view path) {
    Node* node = &from;
    for (std::string_view name : Split(path, "/")) {
        node = name == "." ? node : name == ".." ? node->Parent() : OnlyShallowest(*node, name);
        if (!node) break;
    }
    return node;
}

void FieldList::Add(const Field& field) {
    _fields.push_back(field);
}

void FieldList::Collect(Component& component) {
    _fields.clear();
    _markup = nullptr;
    component.Fields(*this);
}

void FieldList::CopyFrom(const FieldList& other, const CopyMap& copies) {
    // Fields are matched by position, not by name, so both components must list the same fields in
    // the same order.
    for (size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].codec->copy(other._fields[i].address, _fields[i].address, copies);
    }
    if (_markup) *_markup = *other._markup;
}

const FieldList::Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}
