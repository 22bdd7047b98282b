#pragma once

#include "engine/scene/Component.h"

/// A component whose node can rest in the `PoolManager`, under the node's name.
class IPoolObject : public Component {
public:
    /// Runs once, right after a `PoolObject` is instantiated.
    virtual void Init() {}
    virtual void SetActive(bool isEnable);
    /// Returns the object to its pool, which cancels its timers and empties the `TargetHandle`s to it.
    virtual void End();
    virtual void UpdateObject() {}

    /// True from its return until it is taken again.
    bool IsPooled() const { return _isPooled; }

private:
    friend class PoolManager;

    bool _isPooled = false;
};

/// The base of the pooled objects that the pool sets up and updates.
class PoolObject : public IPoolObject {
public:
    bool IsUpdate() const { return _isUpdate(); }

protected:
    /// Whether the object wants `UpdateObject` once a frame while it is out of the pool.
    virtual bool _isUpdate() const = 0;
};

/// A pooled object that does nothing but mark a place.
class PoolObject_01 final : public PoolObject {
public:
    void Fields(FieldList& fields) override;

    Handle<Node> PosTf;

private:
    bool _isUpdate() const override { return false; }
};
