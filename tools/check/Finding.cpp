/*
 * Tests names against the loaded texts, sprites, sounds and templates, and turns a failed test
 * into one logged error.
 */
#include "check/Finding.h"

#include "engine/assets/Template.h"
#include "engine/audio/Audio.h"
#include "engine/render/sprites/SpriteBank.h"
#include "tables/import/Sheet.h"

bool TextExists(std::string_view key) {
    // GetString answers a key that it lacks with the key behind a dash, so "-SHOP" for "SHOP"
    // means that the text is missing.
    return TableManager::Instance().GetString(key) != fmt::format("-{}", key);
}

void Finding::Text(std::string_view key) const {
    Needs(key.empty() || TextExists(key), "there is no text {}", key);
}

void Finding::Sprite(std::string_view atlas, std::string_view name) const {
    const std::string path = fmt::format("{}/{}", atlas, name);
    Needs(name.empty() || SpriteBank::Get().Find(path), "there is no sprite {}", path);
}

void Finding::Sound(const std::string& name) const {
    Needs(name.empty() || AudioClip::Load(name), "there is no sound {}", name);
}

void Finding::Template(std::string_view folder, std::string_view name) const {
    const std::string path = fmt::format("{}/{}", folder, name);
    Needs(name.empty() || Template::Exists(path), "there is no template {}", path);
}

void Finding::Report(std::string_view problem) const {
    const std::string file = Sheet::FileOf(_table);
    if (_key.empty()) return Log::Error("{}:1: {}", file, problem);
    const auto records = ParseCsv(ReadFile(Assets::Get().ContentFolder() / file).value_or(""));
    const auto row = std::ranges::find(records, _key, [](const CsvRecord& record) { return record.Cells.at(0); });
    Log::Error("{}:{}: row {}: {}", file, row == records.end() ? 1 : row->Line, _key, problem);
}
