#pragma once

#include <typeindex>

#include "engine/assets/Assets.h"
#include "tables/TableIndex.h"

namespace Table {

/// The asset of one table: the rows of its sheet, on their way to the TableManager.
class BaseScriptTable : public Asset {
public:
    /// The class of the rows.
    virtual std::type_index GetTableType() const = 0;
    virtual TableIndex::Rows GetDataArray() const = 0;
    /// Replaces the rows. Each must be of the holder's row class.
    virtual void SetDataArray(const TableIndex::Rows& rows) = 0;
};

/// The holder of rows of one class.
template <class Row>
class ScriptTableOf final : public BaseScriptTable {
public:
    std::vector<std::shared_ptr<Row>> DataList;

    std::type_index GetTableType() const override { return typeid(Row); }
    TableIndex::Rows GetDataArray() const override { return {DataList.begin(), DataList.end()}; }
    void SetDataArray(const TableIndex::Rows& rows) override {
        DataList.clear();
        for (const auto& row : rows) DataList.push_back(std::static_pointer_cast<Row>(row));
    }
};

}  // namespace Table
