#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Names one life of one `Object` without keeping it alive. Cheap to copy and to test. Main thread only.
class Life {
public:
    /// The object has not been destroyed. (For a term of service: and that term has not ended.)
    bool IsAlive() const { return _slot != 0 && _generations[_slot] == _generation; }
    /// The object's memory is still there, although it may have been destroyed earlier in this frame.
    bool IsAllocated() const { return _slot != 0 && _generations[_slot] - _generation <= 1; }

    bool operator==(const Life&) const = default;

private:
    friend class Object;

    static Life Begin();
    void End() const { _generations[_slot] = _generation + 1; }
    void Free() const;

    static std::vector<uint32_t> _generations;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Anything that handles can name and that can own routines, timers, tweens, listeners and callbacks.
/// What it owns is dropped when it is destroyed.
class Object {
public:
    Object() : _life(Life::Begin()) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Life GetLife() const { return _life; }
    bool IsDestroyed() const { return !_life.IsAlive(); }

    /// The current term of service of a reusable object: from its last `EndTerm` to its next.
    Life GetTerm() const;
    /// Empties every `TargetHandle` to this object. Pools call it when they take the object back.
    void EndTerm();

    /// Empties every handle now. For the object's owner, which frees its memory later.
    void MarkDestroyed();

private:
    Life _life;
    mutable Life _term;  // begun on first use
};

[[noreturn]] void FailOnEmptyHandle();

/// A reference that reads as empty once its object is destroyed. `T` may be incomplete where the handle is declared.
///
/// `->` and `*` still reach an object that was destroyed earlier in the same frame, so code that has destroyed its own
/// screen can run to its end. On an object that is gone they abort instead of touching freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? object->GetLife() : Life()) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAllocated()) FailOnEmptyHandle();
        return _object;
    }

private:
    T* _object = nullptr;
    Life _life;
};

/// A handle that also goes empty when its object returns to a pool, so it never names the object's next life.
template <class T>
class TargetHandle {
public:
    TargetHandle() = default;
    TargetHandle(std::nullptr_t) {}
    TargetHandle(T* object) : _object(object), _term(object ? object->GetTerm() : Life()) {}
    TargetHandle(T& object) : TargetHandle(&object) {}

    T* Get() const { return _term.IsAlive() ? _object.Get() : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *_object; }
    T* operator->() const { return _object.operator->(); }

private:
    Handle<T> _object;
    Life _term;
};
