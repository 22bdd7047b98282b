/*
 * Turns the records of a sheet into a table asset and logs whatever does not fit. LoadSheet finds
 * the file for an asset name, ParseCsv splits it, and an Importer checks the header and then reads
 * row by row. A wrong header leaves the holder empty, while a bad row costs only that row. An
 * Importer remembers the ids it has met, so each import uses a new one.
 */
#include "tables/import/Sheet.h"

#include <map>

#include "engine/base/Log.h"
#include "tables/import/Cells.h"
#include "tables/import/CreateExcelHelper.h"

namespace {

using ExcelEditor::CreateExcelHelper;

/// The import of one sheet. `Type` is either of the two enumerations of tables.
template <class Type>
class Importer {
public:
    explicit Importer(Type type) : _type(type), _columns(CreateExcelHelper::Columns(type)) {}

    std::shared_ptr<Table::BaseScriptTable> Run(const std::vector<CsvRecord>& records) {
        TableIndex::Rows rows;
        if (IsHeader(records.empty() ? CsvRecord{1, {}} : records.front())) {
            for (const CsvRecord& record : std::span(records).subspan(1)) {
                if (auto row = ReadRow(record)) rows.push_back(std::move(row));
            }
        }
        // The type must name a table, since `None` and `Max` have no holder; LoadSheet turns them
        // away beforehand.
        auto holder = CreateExcelHelper::CreateHolder(_type);
        holder->SetDataArray(rows);
        return holder;
    }

private:
    bool IsHeader(const CsvRecord& record) const {
        for (size_t i = 0; i < _columns.size(); ++i) {
            // Names must match exactly and in order. A missing cell counts as an empty name and is
            // refused.
            const std::string_view name = i < record.Cells.size() ? record.Cells[i] : std::string_view();
            if (name != _columns[i].Name) return Refuse(record, i, fmt::format("the header has \"{}\" here", name));
        }
        return FitsColumns(record);
    }

    bool FitsColumns(const CsvRecord& record) const {
        // The record does not say which cell has the bad quote, so its last cell is reported.
        if (!record.IsWellFormed) return Refuse(record, record.Cells.size() - 1, "a quote up to here is misplaced");
        if (record.Cells.size() > _columns.size()) return Refuse(record, _columns.size(), "there is no such column");
        return true;
    }

    std::shared_ptr<BaseTableData> ReadRow(const CsvRecord& record) {
        if (!FitsColumns(record)) return nullptr;
        auto row = CreateExcelHelper::CreateTableData(_type);
        try {
            row->SetData(record.Cells);
        } catch (const CellError& error) {
            Refuse(record, error.Cell, error.what());
            return nullptr;
        }
        // A positive number is the id; otherwise the text key is. A row with neither is refused
        // below.
        const std::string key = row->ValueKey() > 0 ? std::to_string(row->ValueKey()) : std::string(row->StrKey());
        if (key.empty()) {
            Refuse(record, 0, fmt::format("\"{}\" is no valid id", record.Cells[0]));
            return nullptr;
        }
        if (const auto [first, isNew] = _lineOfKey.emplace(key, record.Line); !isNew) {
            Refuse(record, 0, fmt::format("\"{}\" repeats the id of line {}", key, first->second));
        }
        return row;
    }

    /// Logs a problem and gives false.
    bool Refuse(const CsvRecord& record, size_t cell, std::string_view problem) const {
        // A cell past the last column has no name and is given by its position from 1: with three
        // columns, index 3 is logged as column 4.
        const std::string column = cell < _columns.size() ? std::string(_columns[cell].Name) : std::to_string(cell + 1);
        Log::Error("{}:{}: column {}: {}", Sheet::FileOf(_type), record.Line, column, problem);
        return false;
    }

    Type _type;
    std::vector<ExcelEditor::SheetColumn> _columns;
    std::map<std::string, int> _lineOfKey;
};

/// The source of a table asset is the table's name.
template <class Type>
AssetPtr LoadSheet(const std::string& name) {
    const Type type = EnumFromName<Type>(name).value_or(Type::None);
    // `None` and `Max` are real member names, so they would pass the name look-up.
    if (type == Type::None || type == Type::Max) return nullptr;
    const auto text = ReadFile(Assets::Get().ContentFolder() / Sheet::FileOf(type));
    return text ? Sheet::Import(type, ParseCsv(*text)) : nullptr;
}

const RegisterAssetKind TableKind("table", LoadSheet<eTableType>);
const RegisterAssetKind StringsKind("strings", LoadSheet<eStringTableType>);

}  // namespace

namespace Sheet {

std::string FileOf(eTableType type) {
    return fmt::format("tables/{}.csv", EnumName(type));
}

std::string FileOf(eStringTableType type) {
    // All languages of a group share one file, so GameStringTable_French and GameStringTable_Thai
    // both read strings/game.csv.
    return EnumName(type).starts_with("Game") ? "strings/game.csv" : "strings/ui.csv";
}

std::shared_ptr<Table::BaseScriptTable> Import(eTableType type, const std::vector<CsvRecord>& records) {
    return Importer(type).Run(records);
}

std::shared_ptr<Table::BaseScriptTable> Import(eStringTableType type, const std::vector<CsvRecord>& records) {
    return Importer(type).Run(records);
}

}  // namespace Sheet
