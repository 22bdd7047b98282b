#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

/// What re-parenting leaves unchanged.
enum class Keep { Local, World };

/// A named place in the scene tree. It owns its components and its children.
///
/// A node has a placement in the plane and a depth (positive is away from the world camera), and spans a rectangle
/// around its pivot. Its position is measured from its anchor in the parent's rectangle; when the anchors are apart,
/// the rectangle stretches with the parent's. World objects leave all sizes at zero and can ignore anchors altogether.
class Node final : public Object {
public:
    /// A node outside the scene, as templates are made of. The game makes nodes with `AddChild` or `Scene::Create`.
    explicit Node(std::string name) : _name(std::move(name)) {}
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// An index into the settings' `layers` (see `Scene::LayerIndex`). Changing it counts as a change of placement.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Activity

    bool IsActive() const { return _active; }
    /// The node and all its ancestors are active, and it is in the scene.
    bool IsActiveInScene() const { return _activeInScene; }
    void SetActive(bool active);
    /// Deactivates the subtree, takes it from its parent and empties its handles now; frees it at the end of the frame.
    void Destroy();
    void DestroyChildren();

    // The tree

    /// Null for a node at the top of the scene.
    Node* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    /// First to last, which on a canvas is back to front. Adding, moving or destroying a child invalidates the span.
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    Node& AddChild(std::string name);
    /// Becomes the last child of `parent`, or a top node of the current scene when that is null. Nothing happens when
    /// the parent is the same, or is this node or one of its descendants.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// True for `ancestor` itself too.
    bool IsBelow(const Node& ancestor) const;

    /// Follows the names of direct children, as in "Panel/Title"; ".." is the parent. Inactive nodes count.
    Node* Find(std::string_view path) const;
    /// The shallowest descendant of that name; the first of them when there are several.
    Node* FindBelow(std::string_view name) const;
    /// The names from the top of the scene down to this node, joined by "/".
    std::string FullPath() const;

    /// Copies the subtree with the listed fields of its components, as the last child of `parent` (null: the top of
    /// the scene), keeping the local placement and the name. References into the subtree name the copies.
    Node& Clone(Node* parent) const;

    // Components. T may be a base class or an interface.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetAbove<T>();
    }
    /// The first on this node or, depth first, below it. Inactive nodes count.
    template <class T>
    T* GetBelow() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetBelow<T>();
        return match;
    }
    /// All on this node and below it, depth first. Inactive nodes count.
    template <class T>
    std::vector<T*> AllBelow() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }

    // Placement relative to the parent

    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    void SetLocalDepth(float depth);
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    /// Position, depth and rotation zero, scale one.
    void ResetPlacement();

    // Placement in the world

    const Affine& World() const {
        if (_stale) Refresh();
        return _world;
    }
    Vec2 Position() const { return World().origin; }
    void SetPosition(Vec2 position);
    float Depth() const { return World(), _worldDepth; }
    void SetDepth(float depth);
    /// The sum of the rotations from the top, each mirrored parent reversing those below it.
    float Rotation() const { return World(), _worldRotation; }
    void SetRotation(float degrees);
    /// The product of the scales from the top.
    Vec2 Scale() const { return World(), _worldScale; }

    // The rectangle. Anchors and the pivot are fractions: (0, 0) is bottom left, (1, 1) top right, and all start at
    // 0.5.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// What is added to the span between the anchors; the whole size when they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return World(), _size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// In the node's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-_pivot * Size(), (1.0f - _pivot) * Size()}; }
    Rect WorldRect() const { return World().Bounds(LocalRect()); }
    /// The point in the parent's space from which `LocalPosition` is measured.
    Vec2 AnchorPoint() const;

private:
    friend class Component;
    friend class Scene;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const auto& child : _children) child->Collect(matches);
    }
    template <class T>
    void Place(T& member, const T& value);

    Vec2 AnchorSpan() const;
    float Handedness() const { return World().Determinant() < 0 ? -1.0f : 1.0f; }
    void Refresh() const;
    void Invalidate();

    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkSubtreeDestroyed();
    std::unique_ptr<Node> CopyTree(std::vector<std::pair<const Object*, Object*>>& copies) const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInScene = false;
    bool _inScene = false;
    bool _isSceneRoot = false;
    bool _destroying = false;
    bool _hasWatchers = false;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;

    Vec2 _position;
    float _depth = 0;
    float _rotation = 0;
    Vec2 _scale{1};
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _sizeDelta;

    // Derived on demand. The descendants of a stale node are stale.
    mutable bool _stale = true;
    mutable Affine _world;
    mutable float _worldDepth = 0;
    mutable float _worldRotation = 0;
    mutable Vec2 _worldScale, _size;
};
