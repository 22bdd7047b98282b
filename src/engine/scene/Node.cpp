/*
 * Builds, rearranges, copies and tears down the node tree. Parents own their children, so a node
 * moves by Detach followed by Adopt. Whether a node is active in the scene is a stored flag
 * derived from its own state and its parent's; RefreshActivity updates it through the subtree and
 * then lets the components react. Destroy runs OnDisable, then OnDestroy, then unlinks the
 * subtree. Clone copies the nodes and fields in full before the first OnCreate, and makes
 * components live last.
 */
#include "engine/scene/Node.h"

#include "engine/base/Parse.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

Node::~Node() = default;

void Node::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    RefreshActivity();
}

// The flags of the whole subtree change before any callback runs, since callbacks may change the tree again.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Each component checks the flags as they stand now. If an earlier callback has switched the
    // node back on, the later components find nothing changed and get no callback.
    for (Component* component : affected) component->RefreshLiveness();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_destroying && _parent && _parent->_activeInScene;
    // Descendants derive their flag from this one, so when it is unchanged theirs are too and the
    // walk can stop here.
    if (active == _activeInScene) return;
    _activeInScene = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void Node::Destroy() {
    if (_destroying || IsDestroyed() || !_inScene) return;
    // Makes SpreadActivity yield false for the whole subtree, and turns away a second Destroy or a
    // SetParent on this node from the callbacks below.
    _destroying = true;
    RefreshActivity();
    for (Component* component : AllBelow<Component>()) {
        // Clearing the flag first gives a component at most one OnDestroy, and keeps
        // RefreshLiveness from making it live again afterwards.
        if (std::exchange(component->_created, false)) component->OnDestroy();
    }
    MarkSubtreeDestroyed();
    // Detach hands over ownership, so the parent no longer lists the node while the scene holds
    // it.
    Scene::Get().Bury(Detach());
}

void Node::MarkSubtreeDestroyed() {
    MarkDestroyed();
    _inScene = false;
    for (const auto& component : _components) component->MarkDestroyed();
    for (const auto& child : _children) child->MarkSubtreeDestroyed();
}

void Node::DestroyChildren() {
    // Destroy removes each child from _children, so the loop runs over a copy of the pointers.
    std::vector<Node*> children;
    for (const auto& child : _children) children.push_back(child.get());
    for (Node* child : children) child->Destroy();
    // Outside the scene nothing is running, so there is nothing to tell and no frame to wait for.
    if (!_inScene && !IsDestroyed()) _children.clear();
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    child->_inScene = _inScene;
    // A new node is active itself, so its flag equals the parent's. It has no components yet, so
    // there is no one to notify.
    child->_activeInScene = _activeInScene;
    return Adopt(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.Invalidate();
    return adopted;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    // From the back: pools hand out the object that came in last.
    const auto slot = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& s) { return s.get() == this; });
    auto self = std::move(*slot);
    // A reverse iterator's base is one past its element, so stepping once more before taking the
    // base gives the element itself. With A, B, C and slot at B, this erases B.
    siblings.erase(std::next(slot).base());
    _parent = nullptr;
    return self;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (IsDestroyed() || _destroying || !_parent) return;
    if (!parent) parent = &Scene::Get().Root();
    if (parent == _parent || parent->IsBelow(*this)) return;
    if (parent->IsDestroyed()) return Destroy();

    // The world placement has to be read before the move, because Adopt invalidates it.
    const Vec2 position = Position(), scale = Scale();
    const float depth = Depth(), rotation = Rotation();
    parent->Adopt(Detach());
    if (keep == Keep::World) {
        const Vec2 outer = parent->Scale();
        SetPosition(position);
        SetDepth(depth);
        SetRotation(rotation);
        // Divides the new parent's scale out: a world scale of 6 under a parent of 2 becomes a
        // local 3. An axis on which the parent's scale is 0 keeps its local scale, which avoids a
        // division by zero.
        SetLocalScale({outer.x != 0 ? scale.x / outer.x : _scale.x, outer.y != 0 ? scale.y / outer.y : _scale.y});
    }
    // The new parent may differ in activity from the old one. Done last, so callbacks see the node
    // in its final place.
    RefreshActivity();
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto first = _parent->_children.begin();
    // Clamping comes before the addition, so the huge index from MoveToLast becomes the last slot.
    // Moving B of A, B, C, D to 2 gives A, C, B, D; moving D to 1 gives A, D, B, C.
    const auto from = first + SiblingIndex(), to = first + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool Node::IsBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

Node* Node::Find(std::string_view path) const {
    Node* node = const_cast<Node*>(this);
    for (std::string_view name : Split(path, "/")) {
        if (name == "..") {
            node = node->Parent();
        } else if (name != ".") {
            const auto child = std::ranges::find(node->_children, name, &Node::_name);
            node = child == node->_children.end() ? nullptr : child->get();
        }
        if (!node) break;
    }
    return node;
}

Node* Node::FindBelow(std::string_view name) const {
    std::vector<const Node*> queue{this};
    // Breadth first, which makes the first match the shallowest. The loop goes by index because
    // push_back may reallocate the queue.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->_name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Node::FullPath() const {
    return Parent() ? Parent()->FullPath() + "/" + _name : _name;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    // In a scene, OnCreate and possibly OnEnable run before the caller gets the reference, so
    // values it sets afterwards come too late for them.
    if (_inScene) attached.EnterScene();
    return attached;
}

std::unique_ptr<Node> Node::CopyTree(std::vector<std::pair<const Object*, Object*>>& copies) const {
    auto copy = std::make_unique<Node>(_name);
    copies.emplace_back(this, copy.get());
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_active = _active;
    copy->_position = _position;
    copy->_depth = _depth;
    copy->_rotation = _rotation;
    copy->_scale = _scale;
    copy->_anchorMin = _anchorMin;
    copy->_anchorMax = _anchorMax;
    copy->_pivot = _pivot;
    copy->_sizeDelta = _sizeDelta;
    for (const auto& component : _components) {
        const ComponentType* type = ComponentType::Find(typeid(*component));
        // Components of unregistered types are left out of the copy.
        if (!type) continue;
        Component& twin = copy->Attach(type->create());
        twin._enabled = component->_enabled;
        copies.emplace_back(component.get(), &twin);
    }
    for (const auto& child : _children) copy->Adopt(child->CopyTree(copies));
    // Set only after the components are attached; otherwise Attach would run their OnCreate before
    // Clone has filled in the fields.
    copy->_inScene = true;
    return copy;
}

Node& Node::Clone(Node* parent) const {
    CopyMap copies;
    auto tree = CopyTree(copies.pairs);
    // Lookup searches by original address and needs this order. Fields are copied only once the
    // whole tree exists, so a reference can point to any node or component in it.
    std::ranges::sort(copies.pairs);

    FieldList from, to;
    for (Component* original : AllBelow<Component>()) {
        Component* twin = copies.CopyOf(original);
        // CopyOf returns the original itself when CopyTree made no twin for it.
        if (twin == original) continue;
        from.Collect(*original);
        to.Collect(*twin);
        to.CopyFrom(from, copies);
    }

    Node& copy = (parent ? *parent : Scene::Get().Root()).Adopt(std::move(tree));
    // Under a destroyed parent the copy is born destroyed and gets no callbacks, but the returned
    // reference still names a real node.
    if (copy._parent->IsDestroyed()) {
        copy.MarkSubtreeDestroyed();
        return copy;
    }
    for (Component* component : copy.AllBelow<Component>()) {
        // An earlier OnCreate may have destroyed part of the copy.
        if (!component->IsDestroyed()) component->EnterScene();
    }
    // The copied nodes start with their scene activity off, so the components that OnCreate left
    // in place become live only now, after the loop above.
    copy.RefreshActivity();
    return copy;
}
