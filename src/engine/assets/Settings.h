#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Files.h"
#include "engine/base/Service.h"

/// The top-level keys of the content's settings.json. The data folder's settings.json, if there is one, replaces single
/// keys, and single members of those that are objects.
///
/// The data folder's file names where the game saves and the pass phrase of the saved game, so it is taken whole or not
/// at all: one that is there but cannot be read, is not a file, links to one that is not there, does not parse, or
/// gives a key of the content's file a value of another kind is left out and refused, and the game does not start on
/// it. The content's file is the game's own, and a fault in it is only reported.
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

    /// For the player: why the data folder's settings.json was refused, with the file, the line and column in it, and
    /// the reason. Empty when it was read, or is not there.
    const std::string& Refusal() const { return _refusal; }

private:
    struct Source {
        Path file;
        std::string text;
    };

    void MergeContent(const Path& file);
    void MergeOverrides(const Path& file);

    std::unique_ptr<nlohmann::json> _values;
    std::vector<Source> _sources;
    std::string _refusal;
};
