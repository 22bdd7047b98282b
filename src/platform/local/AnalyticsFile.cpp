#include "platform/local/AnalyticsFile.h"

#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/host/Host.h"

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
        std::filesystem::rename(_file, _oldFile, error);
        if (error) return;
    }
    std::ofstream(_file, std::ios::app) << line;
}
