#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/BaseTableData.h"

/// The rows of one table, in table order and by key. It shares their ownership with whoever else holds them.
class TableIndex {
public:
    using Rows = std::vector<std::shared_ptr<BaseTableData>>;

    /// Adds a row under its number if that is positive, otherwise under its name. Refuses one that has neither, or
    /// whose key is taken.
    bool Add(std::shared_ptr<BaseTableData> row);

    BaseTableData* Find(int key) const;
    BaseTableData* Find(std::string_view key) const;
    const Rows& All() const { return _rows; }

private:
    Rows _rows;
    std::unordered_map<int, BaseTableData*> _byInt;
    std::unordered_map<std::string_view, BaseTableData*> _byString;  // the keys point into the rows
};
