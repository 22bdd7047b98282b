#pragma once

#include <string>

#include <sys/types.h>

#include "engine/base/TempFolder.h"

/// A small file system of the test's own, which it can fill to the last byte or make read-only: a memory file system
/// mounted in a namespace that a child process holds, and reached through that process's view of the tree. Where the
/// system lets a test mount nothing, `Why()` says so, and a test skips.
class ScratchFileSystem {
public:
    explicit ScratchFileSystem(size_t bytes);
    ~ScratchFileSystem();
    ScratchFileSystem(const ScratchFileSystem&) = delete;

    bool IsMounted() const { return _why.empty(); }
    const std::string& Why() const { return _why; }
    /// As this process sees it.
    const Path& Root() const { return _root; }

    /// Writes a file that takes every byte left; `Free` removes it.
    void Fill() const;
    void Free() const;
    void SetReadOnly(bool isReadOnly) const;

private:
    /// The child's answer to one command: an errno, 0 on success.
    int Ask(char command) const;

    TempFolder _mountPoint;
    Path _root;
    std::string _why;
    pid_t _holder = -1;
    int _commands = -1, _answers = -1;
};
