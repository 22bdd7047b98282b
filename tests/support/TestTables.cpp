/*
 * Turns CSV text into tables and puts them into the manager that TableManager::Instance() returns.
 * A small sheet is first widened to the table's full set of columns, so that Sheet::Import gets
 * the same shape from it as from a shipped file. Rows from sheets go in through SetTable, with
 * EndLoadTables after them to link rows across tables; texts take the separate way through
 * AddStringTable.
 */
#include "support/TestTables.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/base/Parse.h"
#include "tables/import/CreateExcelHelper.h"
#include "tables/import/Sheet.h"
#include "tables/rows/ETCTableData.h"

namespace {

using ExcelEditor::CreateExcelHelper;

/// Imports a sheet that has only some of the table's columns.
template <class Type>
std::shared_ptr<Table::BaseScriptTable> ImportPartial(Type type, std::string_view sheet) {
    const std::vector<CsvRecord> given = ParseCsv(fmt::to_string(fmt::join(Split(sheet, "\n"), "\n")));
    const auto columns = CreateExcelHelper::Columns(type);

    std::vector<size_t> places;  // of the given columns among the table's
    for (const std::string& name : given.at(0).Cells) {
        const auto column = std::ranges::find(columns, Trim(name), &ExcelEditor::SheetColumn::Name);
        // A misspelt column stops the test here instead of leaving the real column quietly at its
        // blank.
        if (column == columns.end()) throw std::runtime_error(fmt::format("{} has no column {}", EnumName(type), name));
        places.push_back(column - columns.begin());
    }

    // The copy keeps the line of each record, so an import error names a line of the small sheet.
    std::vector<CsvRecord> records = given;
    // Cells move to the table's own column order. If the table had the columns ID, Type and
    // NeedGold, the header "NeedGold,ID" would give the places 2 and 0, and the row "5,1" would
    // become 1, the blank of Type, 5.
    for (CsvRecord& record : records) {
        const std::vector<std::string> cells = std::exchange(record.Cells, {});
        const bool isHeader = &record == &records.front();
        for (const auto& column : columns) record.Cells.emplace_back(isHeader ? column.Name : column.Blank);
        for (size_t i = 0; i < cells.size() && !isHeader; ++i) {
            // An empty cell keeps the column's blank. A filled cell beyond the last header cell
            // makes at() throw.
            if (!cells[i].empty()) record.Cells[places.at(i)] = cells[i];
        }
    }
    return Sheet::Import(type, records);
}

template <class Type>
std::shared_ptr<Table::BaseScriptTable> ImportShipped(Type type) {
    // value() throws when the file could not be read, so a lost sheet cannot pass as an empty one.
    return Sheet::Import(type, ParseCsv(ReadFile(EngineOptions::DefaultContentFolder() / Sheet::FileOf(type)).value()));
}

}  // namespace

TestTables::TestTables() {
    if (TableManager::IsLoad()) return;
    _ownManager = std::make_unique<TableManager>();
    _ownManager->Init();
}

void TestTables::Load(eTableType type, std::string_view sheet) {
    TableManager::Instance().SetTable(type, *ImportPartial(type, sheet));
    TableManager::Instance().EndLoadTables();
}

void TestTables::SetValue(std::string_view id, int value, bool isPer) {
    // SetTable replaces the whole table, so the other constants are copied into the new one. A row
    // that has this id already is left behind, which keeps the id unique.
    Table::ScriptTableOf<ETCTableData> constants;
    for (const ETCTableData* row : TableManager::Instance().GetAllTableData<ETCTableData>()) {
        if (row->ID != id) constants.DataList.push_back(std::make_shared<ETCTableData>(*row));
    }
    ETCTableData& added = *constants.DataList.emplace_back(std::make_shared<ETCTableData>());
    added.ID = id;
    added.Value = value;
    added.IsPer = isPer;
    TableManager::Instance().SetTable(eTableType::ETCTable, constants);
}

void TestTables::LoadTexts(std::string_view lines) {
    const std::string sheet = fmt::format("ID,English\n{}", lines);
    TableManager::Instance().AddStringTable(*ImportPartial(eStringTableType::GameStringTable_English, sheet));
}

void TestTables::LoadShipped() {
    TableManager& manager = TableManager::Instance();
    manager.Delete();
    for (const auto& [type, name] : EnumMembers<eTableType>) {
        if (type != eTableType::None && type != eTableType::Max) manager.SetTable(type, *ImportShipped(type));
    }
    // Linking waits until the loop is done, because a row may point into a table that comes later
    // in the enum.
    manager.EndLoadTables();
    manager.AddStringTable(*ImportShipped(eStringTableType::GameStringTable_English));
    manager.AddStringTable(*ImportShipped(eStringTableType::UIStringTable_English));
    manager.SetIsUpdate(true);
}
