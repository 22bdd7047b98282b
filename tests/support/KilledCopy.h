#pragma once

#include <chrono>
#include <functional>
#include <new>

#include <sys/mman.h>

/// A value that the test and a forked copy of its process both see.
template <class T>
class SharedWithCopy {
public:
    SharedWithCopy()
        : _memory(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
          _value(*new (_memory) T{}) {}
    ~SharedWithCopy() {
        _value.~T();
        munmap(_memory, sizeof(T));
    }
    SharedWithCopy(const SharedWithCopy&) = delete;
    SharedWithCopy& operator=(const SharedWithCopy&) = delete;

    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void* _memory;
    T& _value;
};

/// Plays `play`, which never returns, in a copy of the process that gives up after a minute. Once `isReady` holds, it
/// waits `delay` and kills the copy, as a crash or a power cut would end the game. A copy that ends by itself before
/// then fails the test; call it under `ASSERT_NO_FATAL_FAILURE`.
void KillOnceReady(const std::function<void()>& play, const std::function<bool()>& isReady,
                   std::chrono::microseconds delay);
