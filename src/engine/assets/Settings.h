#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Files.h"
#include "engine/base/Service.h"

/// The top-level keys of the content's settings.json. The data folder's settings.json, if there is one, replaces single
/// keys, and single members of those that are objects. A file that cannot be parsed is reported and left out.
class Settings : public Service<Settings> {
public:
    Settings(const Path& contentFolder, const Path& dataFolder);
    ~Settings();

    /// Null when the key is absent.
    const nlohmann::json& Json(std::string_view key) const;
    // An absent key gives an empty result. So does one of another type, which is reported.
    std::string Text(std::string_view key) const;
    std::vector<std::string> Texts(std::string_view key) const;
    double Number(std::string_view key) const;

    /// Logs an error with the file and line at which `key` (at any depth) is set.
    void Report(std::string_view key, std::string_view problem) const;

private:
    struct Source {
        Path file;
        std::string text;
    };

    void Merge(const Path& file, bool required);

    std::unique_ptr<nlohmann::json> _values;
    std::vector<Source> _sources;
};
