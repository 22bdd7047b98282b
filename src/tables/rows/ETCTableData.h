#pragma once

#include "tables/BaseTableData.h"

/// A tuning constant, found by its exact name.
struct ETCTableData : TableDataOf<ETCTableData, eTableType::ETCTable, BaseTableData> {
    std::string ID;
    int Value = 0;
    bool IsPer = false;  // Value is per myriad

    std::string_view StrKey() const override { return ID; }
};
BOOST_DESCRIBE_STRUCT(ETCTableData, (), (ID, Value, IsPer))
