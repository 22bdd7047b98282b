/*
 * Keeps a tmpfs alive in the mount namespace of a forked child and works on it from the test
 * process. The child mounts, answers with an errno, and then serves one-letter remount commands
 * over a pair of pipes. Files are reached directly through `/proc/<pid>/root`, so only remounting
 * needs the child. Closing the command pipe ends the child, and the mount with it.
 */
#include "support/ScratchFileSystem.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace {

constexpr const char* FillerName = "filler";

/// Only system calls, since the child of a process with threads may take no lock.
bool WriteText(const char* file, const char* text) {
    const int descriptor = open(file, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool isWritten = write(descriptor, text, strlen(text)) == static_cast<ssize_t>(strlen(text));
    close(descriptor);
    return isWritten;
}

/// Makes the child the root of namespaces of its own, in which it may mount. Returns 0 or an errno.
int EnterNamespaces(uid_t user, gid_t group) {
    // Root may mount already and needs only a mount namespace; other users need a user namespace
    // too.
    if (user == 0) return unshare(CLONE_NEWNS) == 0 ? 0 : errno;
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return errno;
    char map[64];
    // The kernel accepts an unprivileged `gid_map` only after `setgroups` has been denied.
    if (!WriteText("/proc/self/setgroups", "deny")) return errno;
    // For user 1000 this gives "0 1000 1": id 0 inside stands for id 1000 outside, for a range of
    // one.
    snprintf(map, sizeof map, "0 %u 1", static_cast<unsigned>(user));
    if (!WriteText("/proc/self/uid_map", map)) return errno;
    snprintf(map, sizeof map, "0 %u 1", static_cast<unsigned>(group));
    if (!WriteText("/proc/self/gid_map", map)) return errno;
    return 0;
}

[[noreturn]] void Hold(const char* point, const char* options, uid_t user, gid_t group, int commands, int answers) {
    int error = EnterNamespaces(user, group);
    // Makes the mounts private, so that the one below does not spread to the namespace outside.
    if (!error && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) error = errno;
    if (!error && mount("scratch", point, "tmpfs", 0, options) != 0) error = errno;
    // The first answer reports the setup; the constructor waits for it before it uses the mount.
    write(answers, &error, sizeof error);
    if (error) _exit(1);

    // The read returns 0 once the parent has closed its end, which ends the loop.
    for (char command; read(commands, &command, 1) == 1;) {
        const unsigned long flags = MS_REMOUNT | (command == 'r' ? MS_RDONLY : 0);
        error = mount(nullptr, point, nullptr, flags, options) == 0 ? 0 : errno;
        write(answers, &error, sizeof error);
    }
    _exit(0);
}

}  // namespace

ScratchFileSystem::ScratchFileSystem(size_t bytes) {
    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) Log::Fatal("cannot make a pipe");
    const std::string point = _mountPoint.Root().string();
    // Both strings are built before the fork, since allocating in the child could need a lock.
    const std::string options = fmt::format("size={},mode=0755", bytes);
    const uid_t user = geteuid();
    const gid_t group = getegid();

    _holder = fork();
    if (_holder == 0) {
        // The end of the pipe that this process writes must close with it, so that the child then ends.
        close(commands[1]);
        close(answers[0]);
        Hold(point.c_str(), options.c_str(), user, group, commands[0], answers[1]);
    }
    close(commands[0]);
    close(answers[1]);
    _commands = commands[1];
    _answers = answers[0];

    // Stays as the reason when the fork fails or the child ends before it answers.
    int error = ECHILD;
    if (_holder < 0 || read(_answers, &error, sizeof error) != sizeof error || error != 0) {
        _why = fmt::format("this system lets a test mount no file system of its own: {}", strerror(error));
        return;
    }
    // The leading slash has to go, since appending an absolute path would replace the prefix:
    // `/tmp/a` becomes `/proc/42/root/tmp/a` for child 42.
    _root = Path(fmt::format("/proc/{}/root", _holder)) / _mountPoint.Root().relative_path();
}

ScratchFileSystem::~ScratchFileSystem() {
    close(_commands);  // which ends the child, and the mount with its namespace
    close(_answers);
    if (_holder > 0) waitpid(_holder, nullptr, 0);
}

void ScratchFileSystem::Fill() const {
    std::ofstream filler(_root / FillerName, std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing each block makes a full file system show up at once as a failed stream, which ends
    // the loop.
    while (filler.write(block.data(), block.size()).flush()) {
    }
}

void ScratchFileSystem::Free() const {
    std::filesystem::remove(_root / FillerName);
}

void ScratchFileSystem::SetReadOnly(bool isReadOnly) const {
    if (const int error = Ask(isReadOnly ? 'r' : 'w'))
        Log::Fatal(fmt::format("cannot remount the scratch file system: {}", strerror(error)));
}

// Each command is followed by a read of its one answer, which keeps the two pipes in step.
int ScratchFileSystem::Ask(char command) const {
    int error = EIO;
    if (write(_commands, &command, 1) != 1 || read(_answers, &error, sizeof error) != sizeof error) return EIO;
    return error;
}
