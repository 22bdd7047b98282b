#include "platform/local/AnalyticsFile.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/host/Host.h"

namespace {

/// Adds `line` at the end of `file`, which it makes when it is missing. Only a regular file is written to: it is looked
/// at before it is opened, since opening a named pipe for writing waits for a reader, and again once it is open, for
/// what may have been put in its place between the two.
void AppendTo(const Path& file, std::string_view line) {
    struct stat status {};
    if (stat(file.c_str(), &status) == 0 ? !S_ISREG(status.st_mode) : errno != ENOENT) return;
    const int out = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (out < 0) return;
    if (fstat(out, &status) == 0 && S_ISREG(status.st_mode)) {
        while (!line.empty()) {
            const ssize_t written = write(out, line.data(), line.size());
            if (written < 0 && errno != EINTR) break;
            if (written > 0) line.remove_prefix(written);
        }
    }
    close(out);
}

}  // namespace

AnalyticsFile::AnalyticsFile(const Path& folder)
    : _file(folder / "analytics.jsonl"), _oldFile(folder / "analytics.old.jsonl") {}

void AnalyticsFile::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_isEnabled) return;

    nlohmann::ordered_json event;
    event["time"] = fmt::format("{:%FT%TZ}", fmt::gmtime(Host::Clock::to_time_t(Host::Get().UtcNow())));
    event["event"] = name;
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    Append(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void AnalyticsFile::Append(const std::string& line) {
    if (line.size() > MaxFileSize) return;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (!error && size + line.size() > MaxFileSize) {
        // What has been put in the old file's place is not replaced, and the file stays full.
        if (MayReplace(_oldFile)) return;
        std::filesystem::rename(_file, _oldFile, error);
        if (error) return;
    }
    AppendTo(_file, line);
}
