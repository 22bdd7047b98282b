#pragma once

#include "tables/import/Csv.h"
#include "tables/import/ScriptTable.h"

/// Turns CSV sheets into table assets: the catalogue's kinds "table" and "strings".
///
/// Every problem is logged as an error that names the file, the line and the column. A row that cannot be read is left
/// out, and a sheet with a wrong header gives no rows. Of rows with one id, the TableManager keeps the first.
namespace Sheet {

/// Where a table's sheet lies in the content folder.
std::string FileOf(eTableType type);
std::string FileOf(eStringTableType type);

/// `records` begins with the header. `type` must name a table.
std::shared_ptr<Table::BaseScriptTable> Import(eTableType type, const std::vector<CsvRecord>& records);
std::shared_ptr<Table::BaseScriptTable> Import(eStringTableType type, const std::vector<CsvRecord>& records);

}  // namespace Sheet
