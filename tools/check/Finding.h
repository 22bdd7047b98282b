#pragma once

#include <string>
#include <string_view>

#include "player/Lookup.h"

bool TextExists(std::string_view key);

/// Tests things about one row, or about a whole table, and reports those that fail with its file and line.
/// An empty name, and an id of 0 or less, mean "none" and pass; say `Needs` where there must be one.
class Finding {
public:
    /// An empty `key` stands for the table as a whole.
    explicit Finding(eTableType table, std::string key = {}) : _table(table), _key(std::move(key)) {}

    template <class... Args>
    void Needs(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) const {
        if (!holds) Report(fmt::format(otherwise, std::forward<Args>(args)...));
    }
    void Positive(double value, std::string_view column) const { Needs(value > 0, "{} must be above 0", column); }

    void Text(std::string_view key) const;
    void Sprite(std::string_view atlas, std::string_view name) const;
    void Sound(const std::string& name) const;
    void Template(std::string_view folder, std::string_view name) const;

    template <class Row>
    void OptionalId(int id) const {
        if (id > 0) Id<Row>(id);
    }
    template <class Row>
    void Id(int id) const {
        Needs(RowOf<Row>(id), "{} has no row {}", EnumName(Row::TableType), id);
    }
    /// Some row of another table has `group` in that column.
    template <class Row, class Column>
    void Group(Column Row::*column, int group) const {
        const bool found = FirstRow<Row>([=](const Row& row) { return row.*column == group; });
        Needs(found, "{} has no rows for {}", EnumName(Row::TableType), group);
    }

private:
    void Report(std::string_view problem) const;

    eTableType _table;
    std::string _key;
};

/// Calls `check(row, finding)` for every row of a table.
template <class Row, class Check>
void CheckEach(Check check) {
    for (const Row* row : AllRows<Row>()) check(*row, Finding(Row::TableType, fmt::to_string(row->ID)));
}
