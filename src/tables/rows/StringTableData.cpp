/*
 * Reads a string row's key and the text of one language, whose column is fixed at construction.
 */
#include "tables/rows/StringTableData.h"

#include <algorithm>

#include "tables/import/Cells.h"

std::string_view StringTableData::LanguageOf(eStringTableType table) {
    const std::string_view name = EnumName(table);
    // Without an underscore, npos + 1 wraps to 0 and the whole name is returned.
    return name.substr(name.find('_') + 1);
}

StringTableData::StringTableData(eStringTableType table)
    : _languageCell(std::ranges::find(Columns, LanguageOf(table)) - Columns.begin()) {}

void StringTableData::SetData(TableCells cells) {
    ReadCell(cells.empty() ? "" : cells[0], ID);
    ReadCell(_languageCell < cells.size() ? cells[_languageCell] : "", _Value);
}
