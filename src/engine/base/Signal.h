#pragma once

#include <functional>
#include <vector>

#include "engine/base/Object.h"

/// A list of listeners, each dropped with its owner. Listeners may add, remove and raise while they are being called:
/// a raise reaches those that were listed when it began and whose owner still lives.
template <class... Args>
class Signal {
public:
    void Add(const Object& owner, std::function<void(Args...)> call) {
        std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        _listeners.push_back({owner.GetLife(), std::move(call)});
    }
    /// Like `Add`, after removing whatever `owner` added before.
    void Set(const Object& owner, std::function<void(Args...)> call) {
        Remove(owner);
        Add(owner, std::move(call));
    }
    void Remove(const Object& owner) {
        std::erase_if(_listeners, [&](const Listener& listener) { return listener.owner == owner.GetLife(); });
    }
    void Clear() { _listeners.clear(); }

    void Raise(Args... args) const {
        // The usual case needs no list on the heap: a heap of bodies raises thousands of contacts a step.
        if (_listeners.size() == 1) {
            const Listener only = _listeners.front();
            if (only.owner.IsAlive()) only.call(args...);
            return;
        }
        const auto snapshot = _listeners;
        for (const Listener& listener : snapshot) {
            if (listener.owner.IsAlive()) listener.call(args...);
        }
    }

private:
    struct Listener {
        Life owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> _listeners;
};

/// Wraps `call` so that it does nothing once `owner` is destroyed.
template <class Call>
auto Owned(const Object& owner, Call call) {
    return [life = owner.GetLife(), call = std::move(call)](auto&&... args) mutable {
        if (life.IsAlive()) call(std::forward<decltype(args)>(args)...);
    };
}
