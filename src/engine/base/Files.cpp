/*
 * Reads and replaces files through POSIX calls and returns failures as error codes. KindOf sorts
 * out by its mode whatever is not a regular file; ReadFile and MayReplace refuse on its word, and
 * NotAFileReason puts the same finding into a sentence. WriteFileAtomically fills a temporary file
 * through WriteAndSync, asks MayReplace, then renames. stat is used where a link should be looked
 * through, lstat where the link itself matters.
 */
#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Indexed by the values of NotAFile, which start at 1, so the order must follow the enumeration.
constexpr std::string_view KindNames[] = {"", "a named pipe", "a socket", "a device"};

class NotAFileErrors final : public std::error_category {
public:
    const char* name() const noexcept override { return "not a file"; }
    std::string message(int kind) const override {
        return fmt::format("there is {} where the file should be", KindNames[kind]);
    }
};

class Descriptor {
public:
    // A failed open is kept as a negative number for the caller to test. The mode matters only
    // when the file is created.
    Descriptor(const Path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (_number >= 0) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    operator int() const { return _number; }

private:
    int _number;
};

// Call it before anything else can change errno. In a return statement it runs before a Descriptor
// closes.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Nothing for a regular file; otherwise what it is, a folder as the system says it. A link is none of these: the
/// caller looks past it.
std::error_code KindOf(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (S_ISFIFO(status.st_mode)) return NotAFile::NamedPipe;
    if (S_ISSOCK(status.st_mode)) return NotAFile::Socket;
    return NotAFile::Device;
}

/// "a named pipe" and the like, for the player; empty for a regular file.
std::string_view KindNameOf(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return "a folder";
    // Folders must be answered above: their code is an errno value, not an index into KindNames.
    return KindNames[KindOf(status).value()];
}

std::error_code WriteAndSync(const Path& file, std::string_view contents) {
    // The temporary file is made anew, so that what an interrupted write left there is never written through.
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
    // With O_EXCL the open fails if anything, even a link, has appeared at the name since the
    // unlink.
    const Descriptor out(file, O_WRONLY | O_CREAT | O_EXCL);
    if (out < 0) return LastError();
    while (!contents.empty()) {
        const ssize_t written = write(out, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        // A write may take only part: of 10000 bytes, 4096 written leave 5904 for the next round.
        // An interrupted one is tried again.
        if (written > 0) contents.remove_prefix(written);
    }
    // Synced before the caller renames, or a crash could leave the new name on contents that never
    // reached the disk.
    return fsync(out) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::error_code make_error_code(NotAFile kind) {
    // Error categories are compared by address, so there must be just one object, and it must
    // outlive every code that refers to it.
    static const NotAFileErrors errors;
    return {static_cast<int>(kind), errors};
}

std::optional<std::string> ReadFile(const Path& file) {
    std::error_code ignored;
    return ReadFile(file, ignored);
}

std::optional<std::string> ReadFile(const Path& file, std::error_code& error) {
    error.clear();
    // It is looked at before it is opened, since opening a named pipe waits for a writer, and again once it is open,
    // for what may have been put in its place between the two.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) error = LastError();
    if (!error) error = KindOf(status);
    if (error) return std::nullopt;
    // O_NONBLOCK keeps the open from waiting if a pipe has taken the file's place by now.
    const Descriptor in(file, O_RDONLY | O_NONBLOCK);
    if (in < 0 || fstat(in, &status) != 0) error = LastError();
    if (!error) error = KindOf(status);
    if (error) return std::nullopt;
    std::string contents;
    char buffer[1 << 16];
    while (const ssize_t count = read(in, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) {
            error = LastError();
            return std::nullopt;
        }
        if (count > 0) contents.append(buffer, count);
    }
    return contents;
}

std::error_code WriteFileAtomically(const Path& file, std::string_view contents) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    // It stands beside the file, as prefs.json.tmp does for prefs.json, because a rename cannot
    // cross file systems.
    const Path temporary = Path(file).concat(".tmp");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) error = WriteAndSync(temporary, contents);
    // Asked after the write, so that what has come to stand there in the meantime is noticed too.
    if (!error) error = MayReplace(file);
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // Some file systems cannot sync a folder. The new contents are in place all the same.
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));
    return {};
}

std::error_code MayReplace(const Path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) return errno == ENOENT ? std::error_code() : LastError();
    return S_ISLNK(status.st_mode) ? std::error_code() : KindOf(status);
}

Path LinkEnd(const Path& file, std::error_code& error) {
    constexpr int MaxLinks = 40;  // as the system follows
    error.clear();
    Path end = file;
    for (int links = 0;; ++links) {
        struct stat status {};
        // An end that is missing is no error here; NotAFileReason finds that out with its own
        // lstat.
        if (lstat(end.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return end;
        // Forty links are followed; if the fortieth leads to yet another, that is an error.
        if (links == MaxLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return end;
        }
        const Path next = std::filesystem::read_symlink(end, error);
        if (error) return end;
        // A relative link counts from its own folder: c in /a/b/link gives /a/b/c. An absolute one
        // replaces the whole path.
        end = end.parent_path() / next;
    }
}

std::string NotAFileReason(const Path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) return {};
    if (!S_ISLNK(status.st_mode)) {
        const std::string_view kind = KindNameOf(status);
        return kind.empty() ? "" : fmt::format("it is {}, not a file. Move it away, or put a file in its place.", kind);
    }
    std::error_code error;
    const Path end = LinkEnd(file, error);
    if (error) return {};
    if (lstat(end.c_str(), &status) != 0) {
        // ENOTDIR means that something along the path is not a folder, so the end is not there
        // either.
        if (errno != ENOENT && errno != ENOTDIR) return {};
        return fmt::format("it links to {}, which is not there", end.string());
    }
    const std::string_view kind = KindNameOf(status);
    if (kind.empty()) return {};
    return fmt::format("it links to {}, which is {}, not a file. Point the link at a file, or remove it.", end.string(),
                       kind);
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code missing;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}
