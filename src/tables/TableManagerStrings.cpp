/*
 * Keeps the texts of one language, answers look-ups in them and supplies the fonts with the
 * characters they need. LoadLangTable empties `_stringDic`, starts a load for each string table of
 * the language and waits while the callbacks add the rows. The characters are collected only after
 * that wait, because ReloadFontAssets reads the filled dictionary. GetString reads the same
 * dictionary, so a look-up made while the sheets are still arriving can miss a key.
 */
#include <algorithm>
#include <charconv>

#include "engine/base/Parse.h"
#include "engine/text/Fonts.h"
#include "framework/assets/AssetBundle.h"
#include "framework/options/OptionValues.h"
#include "tables/TableManager.h"
#include "tables/import/Sheet.h"
#include "tables/rows/StringTableData.h"

namespace {

constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::string WithLineBreaks(std::string text) {
    // The sheet writes a line break as a backslash and an n, two characters that become one here.
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

// An index without a parameter stays as it is, so a slip in a translation shows on screen instead of stopping the game.
std::string TableManager::Fill(std::string_view text, const std::vector<std::string>& params) {
    std::string result;
    while (!text.empty()) {
        size_t used = text.starts_with("{{") || text.starts_with("}}") ? 2 : 1;
        std::string_view piece = text.substr(0, 1);
        // With the parameters "3" and "9", "{0}/{1} {2}" becomes "3/9 {2}": index 2 is out of
        // range, so its brace is copied like any other character. A parameter goes straight to the
        // result and is not scanned again, so braces inside it stay as they are.
        if (used == 1 && text.front() == '{') {
            size_t index = 0;
            const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
            const size_t close = end - text.data();
            if (error == std::errc() && index < params.size() && text.substr(close).starts_with('}')) {
                piece = params[index];
                used = close + 1;
            }
        }
        result += piece;
        text.remove_prefix(used);
    }
    return result;
}

std::string TableManager::GetString(std::string_view key, const std::vector<std::string>& params) const {
    const auto found = _stringDic.find(key);
    if (found == _stringDic.end()) return fmt::format("-{}", key);

    std::string text = WithLineBreaks(found->second);
    // Returns before Fill, so doubled braces and placeholders are still in the text for a later
    // call of Fill.
    if (params.empty()) return text;
    if (text.find("{0}") != text.npos) return Fill(text, params);
    for (const std::string& param : params) text += " " + param;
    return text;
}

Routine TableManager::LoadLangTable() {
    _loadCount = 0;
    _maxLoadCount = 0;
    const SystemLanguage language = OptionValues::GetCurrentGlobalLang();
    LoadStringScripTable(language);
    co_await WaitForSheets();
    ReloadFontAssets(language);
}

void TableManager::LoadStringScripTable(SystemLanguage language) {
    _stringDic.clear();
    for (const auto& [type, name] : EnumMembers<eStringTableType>) {
        if (StringTableData::LanguageOf(type) != EnumName(language)) continue;
        // Counted before the load starts, so `_loadCount` cannot get ahead even if the callback
        // runs at once.
        ++_maxLoadCount;
        const auto add = [this, type = type](std::shared_ptr<const Table::BaseScriptTable> holder, bool) {
            if (holder) {
                AddStringTable(*holder);
            } else {
                Log::Error("{}: the sheet is missing", Sheet::FileOf(type));
            }
            // A missing sheet counts as well, or the two counts would never meet.
            ++_loadCount;
        };
        AssetBundle::AsyncLoad<Table::BaseScriptTable>(
            *this, true, fmt::format("Assets/4.Datas/Scriptables/String/{}.asset", name), add);
    }
}

void TableManager::AddStringTable(const Table::BaseScriptTable& holder) {
    for (const auto& row : holder.GetDataArray()) {
        const auto& text = dynamic_cast<const IStringTable&>(*row);
        if (text.Value().empty()) continue;  // shows as a missing key
        // `emplace` leaves an existing entry alone, so the first sheet to bring a key wins.
        if (!_stringDic.emplace(text.StrKey(), text.Value()).second) Log::Error("중복된 키 값 : {}", text.StrKey());
    }
}

void TableManager::SetLangAppName() {
    _appName = GetString("app_name");
}

void TableManager::ReloadFontAssets(SystemLanguage language) {
    // `_appName` is added by itself because it stays in the starting language while `_stringDic`
    // changes.
    std::string characters = fmt::format("{}{}{}", _appName, DefaultStrings, Letters);
    for (const auto& [key, text] : _stringDic) characters += text;
    for (const std::string& name : OptionValues::GlobalLangNames()) characters += name;
    for (const std::string& text : _addStrings) characters += text;

    Fonts::Get().SetFallbacks(Fonts::ListFor(EnumName(language)));
    Fonts::Get().AddCharacters(characters);
}

void TableManager::AddString(std::string_view text) {
    text = Trim(text);
    // A text that is already listed has had its glyphs requested; the list lets ReloadFontAssets
    // request them again for another language.
    if (text.empty() || std::ranges::find(_addStrings, text) != _addStrings.end()) return;
    _addStrings.emplace_back(text);
    Fonts::Get().AddCharacters(text);
}
