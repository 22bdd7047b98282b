#pragma once

#include <utility>

#include "engine/base/Log.h"

/// Base of the parts of a running program of which there is one at a time: `T::Get()` names the living T.
template <class T>
class Service {
public:
    static T& Get() {
        if (!_current) Log::Fatal(fmt::format("no such service is running: {}", __PRETTY_FUNCTION__));
        return static_cast<T&>(*_current);
    }
    static bool Exists() { return _current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() : _outer(std::exchange(_current, this)) {}
    ~Service() { _current = _outer; }

private:
    static inline Service* _current = nullptr;
    Service* _outer;
};
