#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "framework/core/Manager.h"
#include "tables/TableIndex.h"

enum class SystemLanguage;
struct UnlockTableData;
namespace Table {
class BaseScriptTable;
}

/// The design data and the texts of the current language. Loads every table once at start-up, then answers look-ups.
///
/// `T` is a row class of tables/rows/. A look-up that finds nothing gives null or an empty list, never an error. Rows
/// are walked in the order of their sheet. `IsUpdate` tells whether the load has finished.
class TableManager final : public DataManager<TableManager> {
public:
    /// Characters that every font atlas holds.
    static constexpr std::string_view DefaultStrings = "0123456789,[]{}.()/_~";

    void Init() override;
    void Delete() override;

    /// The start-up task: the texts and fonts, then every table, then the links between rows. It always ends; what
    /// could not be loaded is logged as an error.
    Routine LoadTable();
    /// Makes a holder's rows the whole of a table. They are linked by the next `EndLoadTables`.
    void SetTable(eTableType type, const Table::BaseScriptTable& holder);
    /// Runs the link step of every row.
    void EndLoadTables();

    /// The sheets that have arrived and that were asked for, since the texts were last loaded.
    int LoadCount() const { return _loadCount; }
    int MaxLoadCount() const { return _maxLoadCount; }

    template <class T>
    const T* GetTable(int key) const {
        return static_cast<const T*>(IndexOf(T::TableType).Find(key));
    }
    template <class T>
    const T* GetTable(std::string_view key) const {
        return static_cast<const T*>(IndexOf(T::TableType).Find(key));
    }

    /// The first row for which `predicate(const T&)` holds.
    template <class T, class Predicate>
    const T* GetSearchTable(Predicate predicate) const {
        for (const auto& row : IndexOf(T::TableType).All()) {
            if (predicate(static_cast<const T&>(*row))) return static_cast<const T*>(row.get());
        }
        return nullptr;
    }
    /// Every row for which `predicate(const T&)` holds.
    template <class T, class Predicate>
    std::vector<const T*> GetSearchListcsTable(Predicate predicate) const {
        std::vector<const T*> found;
        for (const auto& row : IndexOf(T::TableType).All()) {
            if (predicate(static_cast<const T&>(*row))) found.push_back(static_cast<const T*>(row.get()));
        }
        return found;
    }
    template <class T>
    std::vector<const T*> GetAllTableData() const {
        return GetSearchListcsTable<T>([](const T&) { return true; });
    }
    template <class T>
    std::vector<const T*> GetListTableData() const {
        return GetAllTableData<T>();
    }

    /// The one kind of row that may change after loading: the remote configuration can move an unlock.
    UnlockTableData* EditUnlockTable(int key);

    /// A tuning constant as it is written; 0 when there is none.
    int GetValueInt(std::string_view id) const;
    /// With `isCal`, a constant that is marked as per myriad comes as a fraction.
    float GetValue(std::string_view id, bool isCal) const;
    /// These say whether the constant exists. They never scale.
    bool GetValue(std::string_view id, int* value) const;
    bool GetValue(std::string_view id, float* value) const;

    /// The text of a key in the current language, or "-" and the key when there is none. Parameters fill the
    /// placeholders {0}, {1}, ...; a text without {0} gets them appended, each after a blank.
    std::string GetString(std::string_view key, const std::vector<std::string>& params = {}) const;
    /// The same, for parameters that are texts or numbers: `GetString("MESSAGE_10", stage, barrack)`.
    template <class... Params>
    requires(sizeof...(Params) > 0 && (fmt::is_formattable<Params>::value && ...)) std::string
        GetString(std::string_view key, const Params&... params)
    const { return GetString(key, std::vector<std::string>{fmt::to_string(params)...}); }

    /// Replaces each {index} of a text by its parameter and each doubled brace by one, as `GetString` does: for a text
    /// taken without parameters while the tables were there, whose parameters are known only later.
    static std::string Fill(std::string_view text, const std::vector<std::string>& params);

    /// The application's display name, in the language that the game started in.
    const std::string& AppName() const { return _appName; }
    /// Loads the texts of the language in the options, and the fonts that draw them.
    Routine LoadLangTable();
    /// Adds a string table's texts to the current ones. A key that is already there keeps its text.
    void AddStringTable(const Table::BaseScriptTable& holder);
    /// Prepares the glyphs of a text that comes from no string table, now and after every change of language.
    void AddString(std::string_view text);

private:
    const TableIndex& IndexOf(eTableType type) const { return _tables[static_cast<size_t>(type)]; }

    void LoadScripTable();
    void LoadStringScripTable(SystemLanguage language);
    void ReloadFontAssets(SystemLanguage language);
    void SetLangAppName();
    Routine WaitForSheets() const;

    std::array<TableIndex, static_cast<size_t>(eTableType::Max)> _tables;
    std::map<std::string, std::string, std::less<>> _stringDic;
    std::vector<std::string> _addStrings;
    std::string _appName;
    int _loadCount = 0;
    int _maxLoadCount = 0;
};
