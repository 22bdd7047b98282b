#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Node.h"

class Routine;

/// Owns every node of the running game: those of the current scene, and the persistent ones that outlive it.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    /// A new top node of the current scene.
    Node& Create(std::string name) { return _current->AddChild(std::move(name)); }

    /// The unnamed parents of the top nodes.
    Node& Root() const { return *_current; }
    Node& PersistentRoot() const { return *_persistent; }
    /// A node by its path from the top, or the first component of a type, in either part.
    Node* Find(std::string_view path) const;
    template <class T>
    T* FindComponent() const {
        T* match = _current->GetBelow<T>();
        return match ? match : _persistent->GetBelow<T>();
    }

    const std::string& Name() const { return _name; }
    /// Destroys the current scene and puts an instance of the template "scenes/<name>" in its place.
    /// A template that cannot be read is logged and gives an empty scene.
    void Load(std::string name);
    /// The same, after waiting a frame.
    Routine LoadAsync(std::string name);
    /// Destroys and frees every node.
    void Clear();

    /// The position of a name in the settings' `layers`, or -1. Layer 0 is every node's default.
    int LayerIndex(std::string_view name) const;

    // The engine's part of each frame.
    void RunFrameCallbacks();
    void RunAfterFrameCallbacks();
    void FreeDestroyed();

private:
    friend class Component;
    friend class Node;

    static std::unique_ptr<Node> MakeRoot();
    void List(Component& component);
    void Bury(std::unique_ptr<Node> node) { _graveyard.push_back(std::move(node)); }
    void Run(bool Component::*wants, void (Component::*callback)());

    std::string _name;
    std::vector<std::string> _layers;
    std::unique_ptr<Node> _current = MakeRoot();
    std::unique_ptr<Node> _persistent = MakeRoot();
    std::vector<Component*> _listed;  // in the order in which they became live
    std::vector<std::unique_ptr<Node>> _graveyard;
};
