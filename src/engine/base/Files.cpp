#include "engine/base/Files.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (_number >= 0) close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    operator int() const { return _number; }

private:
    int _number;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const Path& file, std::string_view contents) {
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (out < 0) return LastError();
    while (!contents.empty()) {
        const ssize_t written = write(out, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) contents.remove_prefix(written);
    }
    return fsync(out) == 0 ? std::error_code() : LastError();
}

}  // namespace

std::optional<std::string> ReadFile(const Path& file) {
    std::error_code ignored;
    return ReadFile(file, ignored);
}

std::optional<std::string> ReadFile(const Path& file, std::error_code& error) {
    error.clear();
    const Descriptor in(file, O_RDONLY);
    if (in < 0) {
        error = LastError();
        return std::nullopt;
    }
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
    const Path temporary = Path(file).concat(".tmp");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) error = WriteAndSync(temporary, contents);
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // Some file systems cannot sync a folder. The new contents are in place all the same.
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));
    return {};
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code missing;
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
