#include "engine/assets/Settings.h"

#include <ranges>

#include <nlohmann/json.hpp>

using nlohmann::json;

Settings::Settings(const Path& contentFolder, const Path& dataFolder)
    : _values(std::make_unique<json>(json::object())) {
    Merge(contentFolder / "settings.json", true);
    if (!dataFolder.empty()) Merge(dataFolder / "settings.json", false);
}

Settings::~Settings() = default;

void Settings::Merge(const Path& file, bool required) {
    auto text = ReadFile(file);
    if (!text) {
        if (required) Log::Error("{}: cannot be read", file.string());
        return;
    }
    try {
        const json values = json::parse(*text);
        if (!values.is_object()) return Log::Error("{}:1: the settings must be one JSON object", file.string());
        _values->merge_patch(values);
        _sources.push_back({file, std::move(*text)});
    } catch (const json::parse_error& error) {
        Log::Error("{}:{}: {}", file.string(), LineAt(*text, error.byte - 1), error.what());
    } catch (const json::exception& error) {
        Log::Error("{}: {}", file.string(), error.what());
    }
}

const json& Settings::Json(std::string_view key) const {
    static const json Absent;
    const auto found = _values->find(key);
    return found == _values->end() ? Absent : *found;
}

std::string Settings::Text(std::string_view key) const {
    const json& value = Json(key);
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_null()) Report(key, "must be a text");
    return {};
}

std::vector<std::string> Settings::Texts(std::string_view key) const {
    const json& value = Json(key);
    if (value.is_array() && std::ranges::all_of(value, &json::is_string)) return value.get<std::vector<std::string>>();
    if (!value.is_null()) Report(key, "must be a list of texts");
    return {};
}

double Settings::Number(std::string_view key) const {
    const json& value = Json(key);
    if (value.is_number()) return value.get<double>();
    if (!value.is_null()) Report(key, "must be a number");
    return 0;
}

void Settings::Report(std::string_view key, std::string_view problem) const {
    for (const Source& source : _sources | std::views::reverse) {
        const size_t offset = source.text.find(fmt::format("\"{}\"", key));
        if (offset == std::string::npos) continue;
        return Log::Error("{}:{}: {} {}", source.file.string(), LineAt(source.text, offset), key, problem);
    }
    Log::Error("settings.json: {} {}", key, problem);
}
