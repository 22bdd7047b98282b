#pragma once

#include <memory>

#include "tables/TableManager.h"

/// Fills the TableManager from small sheets written in a test:
///
///     tables.Load<WeaponTableData>(R"(ID,Type,AttackPower
///                                     1,MELEE,100)");
///
/// A sheet names only the columns that matter to the test, in any order, and its lines may be indented.
class TestTables {
public:
    /// Makes an empty TableManager, unless a running game has one.
    TestTables();

    /// Replaces a table, which ends the life of its former rows, and links all rows again.
    template <class Row>
    void Load(std::string_view sheet) {
        Load(Row::TableType, sheet);
    }
    void Load(eTableType type, std::string_view sheet);

    /// Adds or changes one tuning constant.
    void SetValue(std::string_view id, int value, bool isPer = false);
    /// Adds English texts from lines of "KEY,text".
    void LoadTexts(std::string_view lines);
    /// Loads the game's own sheets and its English texts.
    void LoadShipped();

private:
    std::unique_ptr<TableManager> _ownManager;
};
