/*
 * Keeps rows in order and finds them through two maps; a row with a positive number is not found
 * by its name.
 */
#include "tables/TableIndex.h"

bool TableIndex::Add(std::shared_ptr<BaseTableData> row) {
    const bool isAdded = row->ValueKey() > 0
                             ? _byInt.emplace(row->ValueKey(), row.get()).second
                             : !row->StrKey().empty() && _byString.emplace(row->StrKey(), row.get()).second;
    // Holds the ownership behind the maps' raw pointers, so a refused row must stay out.
    if (isAdded) _rows.push_back(std::move(row));
    return isAdded;
}

BaseTableData* TableIndex::Find(int key) const {
    const auto found = _byInt.find(key);
    return found == _byInt.end() ? nullptr : found->second;
}

BaseTableData* TableIndex::Find(std::string_view key) const {
    const auto found = _byString.find(key);
    return found == _byString.end() ? nullptr : found->second;
}
