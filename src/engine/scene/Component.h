#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/base/Object.h"

class FieldList;
class Node;

/// One piece of behaviour or appearance on a node, which owns it.
///
/// A component is *live* while it is enabled and its node is active in the scene. Its callbacks come in this order:
/// OnCreate (once, as soon as it and the rest of its template are in the scene, live or not); OnEnable each time it
/// becomes live; OnStart (once, before the first frame in which it is live is drawn); OnFrame and OnAfterFrame while it
/// is live; OnDisable each time it stops being live; OnDestroy. The components of a template itself get none of them.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return _live; }

    /// Lists the fields that a template may set and a clone copies. An override calls its base first.
    virtual void Fields(FieldList&) {}
    /// Lets a component add nodes to, or check, the template that is being built. Called after each element that sets
    /// its fields; references are not resolved yet.
    virtual void Expand() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Asks for OnPlacementChanged.
    void WatchPlacement();
    /// The node or an ancestor has moved, turned or been scaled or resized. Comes once, and not again until the node's
    /// world placement has been read; note the change and read it later.
    virtual void OnPlacementChanged() {}

private:
    friend class Node;
    friend class Scene;

    // Private so that no override calls them: the defaults take the component off the scene's list.
    virtual void OnFrame() { _wantsFrame = false; }
    virtual void OnAfterFrame() { _wantsAfterFrame = false; }

    /// Gives the component its OnCreate, and its OnEnable if it is live.
    void EnterScene();
    void RefreshLiveness();
    bool NeedsCalls() const { return _live && (!_started || _wantsFrame || _wantsAfterFrame); }

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _listed = false;
    bool _wantsFrame = true;
    bool _wantsAfterFrame = true;
};

/// A kind of component that templates can name and clones can copy.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    static void Register(const std::type_info& type, ComponentType description);
};

/// Each component's source file holds one, in its anonymous namespace:
///     const RegisterComponent<Camera> CameraType("Camera");
template <class T>
struct RegisterComponent {
    explicit RegisterComponent(std::string_view name) {
        ComponentType::Register(typeid(T),
                                {name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }});
    }
};
