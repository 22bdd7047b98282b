/*
 * Merges up to two JSON files into one object at construction and hands out its top-level values
 * by type. The content's file goes in first, since the data folder's file is checked against it
 * before being merged over it. A fault in the first is logged, while one in the second is kept as
 * text in _refusal and leaves the merged values as they were. The texts of merged files are kept
 * in merge order, so that Report can still find the line of a key after parsing.
 */
#include "engine/assets/Settings.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

/// Where the character at `offset` stands, as "line 2, column 14". Columns count characters, not bytes.
std::string PlaceAt(std::string_view text, size_t offset) {
    // An offset past the end counts as the end. For offset 4 in a text whose only newline is at 1,
    // the line starts at 2 and the column is 3.
    offset = std::min(offset, text.size());
    const size_t newline = text.substr(0, offset).rfind('\n');
    const size_t start = newline == text.npos ? 0 : newline + 1;
    const std::string_view before = text.substr(start, offset - start);
    // In UTF-8, bytes of the form 10xxxxxx continue a character, so a two-byte letter counts once.
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    const auto column = std::ranges::count_if(before, std::not_fn(isContinuation)) + 1;
    return fmt::format("line {}, column {}", LineAt(text, offset), column);
}

std::string_view KindOf(const json& value) {
    switch (value.type()) {
        case json::value_t::string: return "a text";
        case json::value_t::boolean: return "true or false";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        case json::value_t::null: return "null";
        // Integers and fractions share one kind, so 1.5 may replace 1.
        default: return "a number";
    }
}

struct Mismatch {
    std::vector<std::string> path;  // of keys, from the top
    std::string_view expected;
};

/// The first member of `overrides`, at any depth, whose kind differs from that of the value it replaces. A null
/// counts, since merging it removes the value. A key that `shipped` lacks may hold anything.
std::optional<Mismatch> FirstMismatch(const json& shipped, const json& overrides) {
    // Both sides must be objects. The library walks members sorted by key, so the first mismatch
    // need not be the first one in the file.
    for (const auto& [key, value] : overrides.items()) {
        const auto replaced = shipped.find(key);
        if (replaced == shipped.end()) continue;
        if (KindOf(*replaced) != KindOf(value)) return Mismatch{{key}, KindOf(*replaced)};
        if (!value.is_object()) continue;
        if (auto inner = FirstMismatch(*replaced, value)) {
            // The path grows from the inside out: when save.slots is shipped as 3 and overridden
            // by a text, the inner call gives slots and this one puts save before it.
            inner->path.insert(inner->path.begin(), key);
            return inner;
        }
    }
    return std::nullopt;
}

/// Where the member at `path` is written: each key is looked for after the one that holds it.
size_t OffsetOf(std::string_view text, const std::vector<std::string>& path) {
    size_t offset = 0;
    for (const std::string& key : path) {
        const size_t found = text.find(fmt::format("\"{}\"", key), offset);
        // A key spelled with escapes is not found as plain text; the place of the last key that
        // was found then stands in for it.
        if (found == text.npos) break;
        offset = found;
    }
    return offset;
}

}  // namespace

Settings::Settings(const Path& contentFolder, const Path& dataFolder)
    : _values(std::make_unique<json>(json::object())) {
    MergeContent(contentFolder / "settings.json");
    if (!dataFolder.empty()) MergeOverrides(dataFolder / "settings.json");
}

Settings::~Settings() = default;

void Settings::MergeContent(const Path& file) {
    auto text = ReadFile(file);
    if (!text) return Log::Error("{}: cannot be read", file.string());
    try {
        const json values = json::parse(*text);
        if (!values.is_object()) return Log::Error("{}:1: the settings must be one JSON object", file.string());
        // Merging drops members that are null, so a null in the file reads as an absent key.
        _values->merge_patch(values);
        _sources.push_back({file, std::move(*text)});
    } catch (const json::parse_error& error) {
        Log::Error("{}:{}: {}", file.string(), LineAt(*text, error.byte - 1), error.what());
    }
}

void Settings::MergeOverrides(const Path& file) {
    // Settings on a drive that is not mounted yet are not missing ones, and what is not a file is only looked at.
    if (const std::string reason = NotAFileReason(file); !reason.empty()) {
        _refusal = fmt::format("Cannot read {}: {}", file.string(), reason);
        return;
    }
    std::error_code error;
    auto text = ReadFile(file, error);
    if (!text) {
        // Having no such file is normal and leaves _refusal empty; any other failure to read is a
        // refusal.
        if (error != std::errc::no_such_file_or_directory) {
            _refusal = fmt::format("Cannot read {}: {}", file.string(), error.message());
        }
        return;
    }
    const auto refuse = [&](size_t offset, std::string_view reason) {
        _refusal = fmt::format("Cannot read {}, {}: {}", file.string(), PlaceAt(*text, offset), reason);
    };
    json values;
    try {
        values = json::parse(*text);
    } catch (const json::parse_error& failure) {
        // The library's message opens with its own count of the place, in bytes.
        const std::string_view what = failure.what();
        const size_t colon = what.find(": ");
        return refuse(failure.byte - 1, colon == what.npos ? what : what.substr(colon + 2));
    }
    if (!values.is_object()) return refuse(text->find_first_not_of(" \t\r\n"), "the settings must be one JSON object");
    // Checked before anything is merged, so a refused file changes no value.
    if (const auto mismatch = FirstMismatch(*_values, values)) {
        return refuse(OffsetOf(*text, mismatch->path),
                      fmt::format("{} must be {}", fmt::join(mismatch->path, "."), mismatch->expected));
    }
    _values->merge_patch(values);
    // The `refuse` lambda reads this text by reference, so it must not be called after the move.
    _sources.push_back({file, std::move(*text)});
}

const json& Settings::Json(std::string_view key) const {
    // Static, so the reference given for an absent key stays valid after the call.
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
    // The file merged last is searched first, since its values are the ones in force. A key found
    // in no file is reported without a line.
    for (const Source& source : _sources | std::views::reverse) {
        const size_t offset = source.text.find(fmt::format("\"{}\"", key));
        if (offset == std::string::npos) continue;
        return Log::Error("{}:{}: {} {}", source.file.string(), LineAt(source.text, offset), key, problem);
    }
    Log::Error("settings.json: {} {}", key, problem);
}
