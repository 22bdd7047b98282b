/*
 * Makes the odd entries that file-handling tests need, lists what a folder holds, and runs risky
 * work in a forked process. The makers share one convention: an empty string means success, and
 * other text is the reason for a skip, which `Untried` gathers and words. `Survey` reports kinds
 * without following links, and `InCopy` puts limits on time and memory around work that may block
 * or read without end.
 */
#include "support/OddFiles.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Resident.h"

namespace fs = std::filesystem;

namespace {

// Reads `errno`, so it has to be called before another system call can change it.
std::string Failure(std::string_view what) {
    return fmt::format("cannot make {}: {}", what, strerror(errno));
}

/// Makes the node unless it is there. Making one needs a privilege that a container may withhold even from root.
std::string DeviceNode(const Path& node, unsigned minor) {
    // An existing entry counts as made, so makers can share one nodes folder and run again.
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0 || errno == EEXIST) return {};
    return Failure("a device node");
}

std::string LinkTo(const Path& target, const Path& at) {
    std::error_code error;
    fs::create_symlink(target, at, error);
    return error ? fmt::format("cannot make a link: {}", error.message()) : std::string();
}

constexpr long MaxMegabytes = 1024;

// Rounds down to whole megabytes, so the limit of 1024 is passed only once 1025 full ones are
// resident.
long ResidentMegabytes(pid_t process) {
    return long(ResidentBytes(process) / (1 << 20));
}

std::string Socket(const Path& at) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // Equal length is refused too, which leaves room for the closing zero: where the field holds
    // 108 bytes, a path of 107 fits and one of 108 does not.
    if (at.native().size() >= sizeof address.sun_path) return "the path is too long for a socket";
    std::memcpy(address.sun_path, at.c_str(), at.native().size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0) return Failure("a socket");
    // Binding is what creates the entry in the folder, and it stays there after the descriptor is
    // closed.
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // The reason is worded before `close`, which could overwrite `errno`.
    const std::string why = bound ? std::string() : Failure("a socket");
    close(socket);
    return why;
}

}  // namespace

const std::vector<OddFile>& OddFile::All() {
    static const std::vector<OddFile> all{
        {"a named pipe", "it is a named pipe, not a file",
         [](const Path& at, const Path&) { return mkfifo(at.c_str(), 0644) == 0 ? "" : Failure("a named pipe"); }},
        {"a socket", "it is a socket, not a file", [](const Path& at, const Path&) { return Socket(at); }},
        {"a folder", "it is a folder, not a file",
         [](const Path& at, const Path&) { return fs::create_directory(at) ? "" : Failure("a folder"); }},
        {"a null device", "it is a device, not a file", [](const Path& at, const Path&) { return DeviceNode(at, 3); }},
        {"a link to a null device", "it links to {}/null, which is a device, not a file",
         [](const Path& at, const Path& nodes) {
             // The node has to be there first; if it cannot be made, its reason is passed on and
             // no link is made.
             const std::string why = DeviceNode(nodes / "null", 3);
             return why.empty() ? LinkTo(nodes / "null", at) : why;
         }},
        {"a link to a zero device", "it links to {}/zero, which is a device, not a file",
         [](const Path& at, const Path& nodes) {
             const std::string why = DeviceNode(nodes / "zero", 5);
             return why.empty() ? LinkTo(nodes / "zero", at) : why;
         }},
        {"a link to the system's zero device", "it links to /dev/zero, which is a device, not a file",
         [](const Path& at, const Path&) { return LinkTo("/dev/zero", at); }},
    };
    return all;
}

// Groups kinds by the reason they were skipped for, with reasons and kinds in the order first
// seen. A kind added twice for the same reason is kept once.
void Untried::Add(std::string_view kind, const std::string& why) {
    auto reason = std::ranges::find(_reasons, why, &decltype(_reasons)::value_type::first);
    if (reason == _reasons.end()) reason = _reasons.insert(reason, {why, {}});
    if (std::ranges::find(reason->second, kind) == reason->second.end()) reason->second.emplace_back(kind);
}

std::string Untried::Said() const {
    std::vector<std::string> parts;
    for (const auto& [why, kinds] : _reasons) {
        std::string named = kinds.front();
        // The last name is joined with "and", the others with commas: three kinds a, b and c give
        // "a, b and c", and a single kind stays as it is. `front` is there because `Add` never
        // leaves a reason without a kind.
        for (std::size_t i = 1; i < kinds.size(); ++i) named += (i + 1 == kinds.size() ? " and " : ", ") + kinds[i];
        parts.push_back(fmt::format("{}: {}", named, why));
    }
    return fmt::format("not tried: {}", fmt::join(parts, "; "));
}

std::map<std::string, std::string> Survey(const Path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat status {};
        // Keys are relative, so `/tmp/x/a/b` below `/tmp/x` becomes `a/b`, and surveys of
        // different roots can be compared.
        std::string& seen = entries[entry.path().lexically_relative(root).string()];
        // `lstat` looks at a link itself, not at its target, so a link to a device is reported as
        // a link.
        if (lstat(entry.path().c_str(), &status) != 0) {
            seen = fmt::format("(cannot be looked at: {})", strerror(errno));
        } else if (S_ISREG(status.st_mode)) {
            seen = ReadFile(entry.path()).value_or("(cannot be read)");
        } else if (S_ISDIR(status.st_mode)) {
            seen = "(a folder)";
        } else if (S_ISLNK(status.st_mode)) {
            seen = fmt::format("(a link to {})", fs::read_symlink(entry.path()).string());
        } else if (S_ISFIFO(status.st_mode)) {
            seen = "(a named pipe)";
        } else if (S_ISSOCK(status.st_mode)) {
            seen = "(a socket)";
        } else {
            // Folders, links, pipes, sockets and regular files are handled above, which leaves
            // devices.
            seen = fmt::format("(a device {}:{})", major(status.st_rdev), minor(status.st_rdev));
        }
    }
    return entries;
}

// The copy has its own memory, so the result comes back as bytes through a pipe. The parent
// collects them until the pipe ends or a limit is passed, then reaps the copy. Giving up is
// reported first, then death by a signal, and only otherwise the result.
std::string InCopy(const std::function<std::string()>& work, std::chrono::seconds patience) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t copy = fork();
    if (copy < 0) throw std::runtime_error("cannot fork");
    if (copy == 0) {
        close(channel[0]);
        std::string result;
        try {
            result = work();
        } catch (const std::exception& error) {
            result = fmt::format("(threw: {})", error.what());
        }
        // A pipe may take only part of a long result at once, so the rest is offered again.
        for (std::string_view rest = result; !rest.empty();) {
            const ssize_t written = write(channel[1], rest.data(), rest.size());
            if (written <= 0) break;
            rest.remove_prefix(written);
        }
        // Leaves without running the exit handlers or destructors that belong to the test process.
        _exit(0);
    }
    // As long as the parent held this end, its read would never see the end of the pipe.
    close(channel[1]);
    std::string result, givenUp;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (bool isFinished = false; !isFinished && givenUp.empty();) {
        // A copy that reads a device without end would take the machine's memory long before the deadline.
        if (ResidentMegabytes(copy) > MaxMegabytes) {
            givenUp = fmt::format("(grew past {} MB)", MaxMegabytes);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            givenUp = fmt::format("(still running after {} s)", patience.count());
        }
        pollfd waiting{.fd = channel[0], .events = POLLIN, .revents = 0};
        // Waits at most 100 ms for data, so both limits are checked again even when the copy stays
        // silent.
        if (!givenUp.empty() || poll(&waiting, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t count = read(channel[0], buffer, sizeof buffer);
        if (count > 0) result.append(buffer, count);
        // A count of 0 means that the writing end is closed, and an interrupted read is simply
        // tried again.
        isFinished = count == 0 || (count < 0 && errno != EINTR);
    }
    close(channel[0]);
    // The kill has to come before `waitpid`, which would otherwise wait for a copy that may never
    // end.
    if (!givenUp.empty()) kill(copy, SIGKILL);
    int status = 0;
    waitpid(copy, &status, 0);
    // This comes before the signal check, since the copy was then killed from here.
    if (!givenUp.empty()) return givenUp;
    if (WIFSIGNALED(status)) return fmt::format("(ended by signal {})", WTERMSIG(status));
    return result;
}
