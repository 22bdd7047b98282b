#pragma once

#include <memory>
#include <vector>

#include "tables/import/ScriptTable.h"

namespace ExcelEditor {

/// A column of a sheet.
struct SheetColumn {
    std::string_view Name;
    std::string_view Blank;  // the cell that stands for no value
};

/// Goes from a table's enumeration member to its classes. A member that names no table gives null, or no columns.
class CreateExcelHelper {
public:
    /// An empty row.
    static std::shared_ptr<BaseTableData> CreateTableData(eTableType type);
    static std::shared_ptr<BaseTableData> CreateTableData(eStringTableType type);

    /// A holder without rows.
    static std::shared_ptr<Table::BaseScriptTable> CreateHolder(eTableType type);
    static std::shared_ptr<Table::BaseScriptTable> CreateHolder(eStringTableType type);

    static std::vector<SheetColumn> Columns(eTableType type);
    static std::vector<SheetColumn> Columns(eStringTableType type);
};

}  // namespace ExcelEditor
