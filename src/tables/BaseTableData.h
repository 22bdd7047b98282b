#pragma once

#include <span>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "tables/TableType.h"

/// The cells of one sheet row, in column order.
using TableCells = std::span<const std::string>;

/// The base of every table row. Rows belong to the TableManager, are handed out as `const Row*` and stay valid for the
/// run. A row's columns are its described public fields; a text column without a value is empty, and an id or a count
/// of 0 or less means none. "Per myriad" at a column means ten-thousandths: 10000 is 100 %, or one second.
struct BaseTableData {
    virtual ~BaseTableData() = default;

    /// The key of a row that is found by number, otherwise 0.
    virtual int ValueKey() const { return 0; }
    /// The key of a row that is found by name, otherwise empty.
    virtual std::string_view StrKey() const { return {}; }
    /// Fills the columns from a sheet row. Throws CellError for a cell that does not parse.
    virtual void SetData(TableCells cells) = 0;
    /// Links this row to others. Runs once every table is indexed, in no particular order among tables.
    virtual void LoadData() {}
};

/// A row that is found by its number.
struct NumberedTableData : BaseTableData {
    int ID = 0;

    int ValueKey() const final { return ID; }
};

/// Ties a row class to its table, and derives its import from its described columns.
template <class Row, eTableType Table, class Base = NumberedTableData>
struct TableDataOf : Base {
    static constexpr eTableType TableType = Table;

    void SetData(TableCells cells) final;  // instantiated for every row class by the importer
};
