#pragma once

#include "engine/base/Log.h"
#include "engine/base/Object.h"

class Node;

/// A manager in the core's registry. Only `Core` creates and removes managers.
///
/// A removed manager counts as destroyed, so its routines, listeners and jobs are dropped, but its memory stays until
/// a successor replaces it. Operations that may be called late test `IsDestroyed()` and do nothing.
class IManager : public Object {
public:
    /// Runs once, right after registration.
    virtual void Init() = 0;
    virtual void Remove() = 0;

    /// Whether the core calls `UpdateManager` and `ManagerLateUpdate`.
    bool IsUpdate() const { return _isUpdate; }
    void SetIsUpdate(bool isUpdate) { _isUpdate = isUpdate; }

private:
    friend class Core;

    virtual void SetRegistered(bool isRegistered) = 0;

    bool _isUpdate = false;
};

/// A second base for a manager that is called once a frame while its `IsUpdate` is set.
class IManagerUpdate {
public:
    virtual void UpdateManager() = 0;

protected:
    ~IManagerUpdate() = default;
};

/// A second base for a manager that is called after each frame while its `IsUpdate` is set.
class IManagerLateUpdate {
public:
    virtual void ManagerLateUpdate() = 0;

protected:
    ~IManagerLateUpdate() = default;
};

/// What the two manager bases share. T is the concrete manager.
template <class T>
class ManagerOf : public IManager {
public:
    ~ManagerOf() override {
        if (_instance == this) _instance = nullptr;
    }

    /// The T that was registered last, even when it has since been removed: `IsLoad` is the test of presence.
    static T& Instance() {
        if (!_instance) Log::Fatal(fmt::format("no such manager has been created: {}", __PRETTY_FUNCTION__));
        return static_cast<T&>(*_instance);
    }
    static bool IsLoad() { return _isLoad; }

    /// Every override calls this first.
    void Init() override { _instance = this; }
    /// Releases the manager's contents.
    virtual void Delete() = 0;

private:
    void SetRegistered(bool isRegistered) final { _isLoad = isRegistered; }

    static inline ManagerOf* _instance = nullptr;
    static inline bool _isLoad = false;
};

/// The base of plain managers.
template <class T>
class DataManager : public ManagerOf<T> {
public:
    void Remove() final {
        this->Delete();
        this->MarkDestroyed();
    }
};

/// The node of a `MonoManager`.
class ManagerNode {
public:
    /// A child of the core's node, so it outlives scene changes. It is there from `Init` until `Remove`.
    Node& GetNode() const { return *_node; }

protected:
    void DestroyNode();

private:
    friend class Core;

    Handle<Node> _node;
};

/// The base of managers that have a node of their own under the core.
template <class T>
class MonoManager : public ManagerOf<T>, public ManagerNode {
public:
    void Remove() final {
        this->Delete();
        this->MarkDestroyed();
        DestroyNode();
    }
};
