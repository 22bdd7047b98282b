/*
 * Loads the tables and answers lookups in them. `LoadTable` sets the order: language first, then
 * one asynchronous load for each table type, a wait until `_loadCount` reaches `_maxLoadCount`,
 * and last the linking of rows. The update flag is raised only after that.
 */
#include "tables/TableManager.h"

#include "framework/assets/AssetBundle.h"
#include "framework/events/ObserverManager.h"
#include "tables/import/Sheet.h"
#include "tables/rows/ETCTableData.h"
#include "tables/rows/GuideTables.h"

void TableManager::Init() {
    DataManager::Init();
    SetIsUpdate(false);
}

void TableManager::Delete() {
    SetIsUpdate(false);
    _tables = {};
    _stringDic.clear();
}

Routine TableManager::LoadTable() {
    SetIsUpdate(false);
    co_await LoadLangTable();
    SetLangAppName();
    LoadScripTable();
    co_await WaitForSheets();
    // Linking has to wait for every sheet, because a row's `LoadData` may look up rows of other
    // tables.
    EndLoadTables();
    SetIsUpdate(true);
}

void TableManager::LoadScripTable() {
    for (const auto& [type, name] : EnumMembers<eTableType>) {
        if (type == eTableType::None || type == eTableType::Max) continue;
        ++_maxLoadCount;
        const auto index = [this, type = type](std::shared_ptr<const Table::BaseScriptTable> holder, bool) {
            if (holder) {
                SetTable(type, *holder);
            } else {
                Log::Error("{}: the sheet is missing", Sheet::FileOf(type));
            }
            ObserverManager::Instance().OnEvent<eObserverType::LoadAssetBundle>(
                _loadCount == 0, AssetBundle::CurTotalCount, AssetBundle::MaxTotalCount);
            // A missing sheet is counted too, otherwise `WaitForSheets` would never end. The count
            // rises after the event, so the first sheet to arrive is announced with `_loadCount ==
            // 0`.
            ++_loadCount;
        };
        AssetBundle::AsyncLoad<Table::BaseScriptTable>(*this, true,
                                                       fmt::format("Assets/4.Datas/Scriptables/{}.asset", name), index);
    }
    AssetBundle::MaxTotalCount += _maxLoadCount;
}

Routine TableManager::WaitForSheets() const {
    while (_loadCount < _maxLoadCount) co_await NextFrame();
}

void TableManager::SetTable(eTableType type, const Table::BaseScriptTable& holder) {
    TableIndex index;
    for (const auto& row : holder.GetDataArray()) {
        // When a key occurs twice the first row stays, and the later one is only logged.
        if (index.Add(row)) continue;
        const std::string key = row->StrKey().empty() ? std::to_string(row->ValueKey()) : std::string(row->StrKey());
        Log::Error("{}Data, {}", EnumName(type), key);
    }
    _tables[static_cast<size_t>(type)] = std::move(index);
}

void TableManager::EndLoadTables() {
    for (const TableIndex& table : _tables) {
        for (const auto& row : table.All()) row->LoadData();
    }
}

UnlockTableData* TableManager::EditUnlockTable(int key) {
    // The cast relies on this table holding nothing but `UnlockTableData` rows. An unknown key
    // gives null.
    return static_cast<UnlockTableData*>(IndexOf(UnlockTableData::TableType).Find(key));
}

int TableManager::GetValueInt(std::string_view id) const {
    const auto* constant = GetTable<ETCTableData>(id);
    // A missing constant reads as 0, just like one whose value is 0; the overloads that return
    // bool tell the two apart.
    return constant ? constant->Value : 0;
}

float TableManager::GetValue(std::string_view id, bool isCal) const {
    const auto* constant = GetTable<ETCTableData>(id);
    if (!constant) return 0;
    const auto value = static_cast<float>(constant->Value);
    // A value of 2500 marked `IsPer` gives 0.25 when `isCal` is true and 2500 when it is false.
    return isCal && constant->IsPer ? value * 0.0001f : value;
}

bool TableManager::GetValue(std::string_view id, int* value) const {
    *value = GetValueInt(id);
    return GetTable<ETCTableData>(id) != nullptr;
}

bool TableManager::GetValue(std::string_view id, float* value) const {
    *value = GetValue(id, false);
    // The value written is the unscaled one, even for a constant marked `IsPer`.
    return GetTable<ETCTableData>(id) != nullptr;
}
