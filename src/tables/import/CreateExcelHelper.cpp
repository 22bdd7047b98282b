/*
 * Links the members of the two table enumerations to their row and holder classes, and fills rows
 * from the cells of a sheet. For design tables the work rests on the members that Boost.Describe
 * lists for a row class: Columns takes the header from them and SetData reads the cells into them,
 * so both follow one order. A runtime enumeration value becomes a compile-time class in WithRowOf,
 * which the design-table functions share. The string tables need no such search, since they all
 * use StringTableData.
 */
#include "tables/import/CreateExcelHelper.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "tables/import/Cells.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/ETCTableData.h"
#include "tables/rows/EnemyTables.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/RouletteTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/StringTableData.h"
#include "tables/rows/SurvivorTables.h"
#include "tables/rows/WeaponTables.h"

namespace {

using RowClasses =
    boost::mp11::mp_list<AttendTableData, BarrackTableData, BossStageTableData, BossTableData, BoxTableData,
                         ClipDropTableData, ClipTableData, CostumTableData, CurrencyTableData, DebuffTableData,
                         ETCTableData, EnemyTableData, EnhanceAbilityTableData, EventItemTableData, EventTableData,
                         GachaTableData, GunTableData, MissionTableData, NoticeTableData, PackageTableData,
                         PassItemTableData, PassTableData, PopupPackageTableData, ProductItemTableData,
                         RouletteItemTableData, RouletteTableData, SkillTableData, SpawnTableData, StageTableData,
                         SurvivorEXPTableData, SurvivorTableData, TutorialTableData, UnlockTableData, WaveUnitTableData,
                         WeaponAbilityTableData, WeaponEnchantTableData, WeaponLevelTableData, WeaponTableData>;
// `None` has the value 0 and is no table, so the number of tables is the value of `Max` less one:
// 39 - 1 = 38 classes. A table added to the enumeration without a class in the list stops the
// build here.
static_assert(boost::mp11::mp_size<RowClasses>::value == static_cast<size_t>(eTableType::Max) - 1);

/// Calls `visit(name, field)` for each column of a row, in sheet order.
template <class Row, class Visit>
void ForEachColumn(Row& row, Visit visit) {
    using Members = boost::describe::describe_members<Row, boost::describe::mod_public>;
    // Only the public data members described for the class itself are visited; inherited ones
    // would need a further modifier. Their order in the description is the column order, so moving
    // one there changes the sheet format.
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(member.name, row.*member.pointer); });
}

/// Calls `visit` with an empty row of a table's class, if there is such a table.
template <class Visit>
void WithRowOf(eTableType type, Visit visit) {
    // Each class in the list is default-constructed in turn and its `TableType` compared, so a row
    // class must have a default constructor. The row is a temporary: `visit` must not keep a
    // reference to it. For `None` or `Max` nothing matches and `visit` is not called.
    boost::mp11::mp_for_each<RowClasses>([&](auto row) {
        if (row.TableType == type) visit(row);
    });
}

bool IsTable(eStringTableType type) {
    // Relies on `None` being the first member and `Max` the last.
    return type > eStringTableType::None && type < eStringTableType::Max;
}

}  // namespace

// Fills the fields from left to right and stops at the first cell that cannot be read. The fields
// before it have then already been changed, so a caller that catches the CellError should discard
// the row, as the importer does. Cells beyond the last column are not looked at here.
template <class Row, eTableType Table, class Base>
void TableDataOf<Row, Table, Base>::SetData(TableCells cells) {
    size_t index = 0;
    ForEachColumn(static_cast<Row&>(*this), [&](const char*, auto& field) {
        // A short record is read as if it ended in empty cells. A text field accepts that, but a
        // bool field does not and raises the error.
        const std::string_view cell = index < cells.size() ? cells[index] : std::string_view();
        // The type of the field picks the ReadCell overload at compile time, so a field of a new
        // type needs an overload of its own. The index in the error counts from 0.
        if (!ReadCell(cell, field)) throw CellError(index, fmt::format("cannot read \"{}\"", cell));
        ++index;
    });
}

// The body of SetData exists only in this file, so it has to be instantiated here for each row
// class; a new class needs a line too. The third argument is given where the row does not use the
// default base, and must match the base that the row class itself names.
template struct TableDataOf<AttendTableData, AttendTableData::TableType>;
template struct TableDataOf<BarrackTableData, BarrackTableData::TableType>;
template struct TableDataOf<BossStageTableData, BossStageTableData::TableType, IStageTableData>;
template struct TableDataOf<BossTableData, BossTableData::TableType>;
template struct TableDataOf<BoxTableData, BoxTableData::TableType>;
template struct TableDataOf<ClipDropTableData, ClipDropTableData::TableType>;
template struct TableDataOf<ClipTableData, ClipTableData::TableType>;
template struct TableDataOf<CostumTableData, CostumTableData::TableType>;
template struct TableDataOf<CurrencyTableData, CurrencyTableData::TableType>;
template struct TableDataOf<DebuffTableData, DebuffTableData::TableType>;
template struct TableDataOf<ETCTableData, ETCTableData::TableType, BaseTableData>;
template struct TableDataOf<EnemyTableData, EnemyTableData::TableType>;
template struct TableDataOf<EnhanceAbilityTableData, EnhanceAbilityTableData::TableType>;
template struct TableDataOf<EventItemTableData, EventItemTableData::TableType>;
template struct TableDataOf<EventTableData, EventTableData::TableType>;
template struct TableDataOf<GachaTableData, GachaTableData::TableType>;
template struct TableDataOf<GunTableData, GunTableData::TableType>;
template struct TableDataOf<MissionTableData, MissionTableData::TableType>;
template struct TableDataOf<NoticeTableData, NoticeTableData::TableType>;
template struct TableDataOf<PackageTableData, PackageTableData::TableType>;
template struct TableDataOf<PassItemTableData, PassItemTableData::TableType>;
template struct TableDataOf<PassTableData, PassTableData::TableType>;
template struct TableDataOf<PopupPackageTableData, PopupPackageTableData::TableType>;
template struct TableDataOf<ProductItemTableData, ProductItemTableData::TableType>;
template struct TableDataOf<RouletteItemTableData, RouletteItemTableData::TableType>;
template struct TableDataOf<RouletteTableData, RouletteTableData::TableType>;
template struct TableDataOf<SkillTableData, SkillTableData::TableType>;
template struct TableDataOf<SpawnTableData, SpawnTableData::TableType>;
template struct TableDataOf<StageTableData, StageTableData::TableType, IStageTableData>;
template struct TableDataOf<SurvivorEXPTableData, SurvivorEXPTableData::TableType>;
template struct TableDataOf<SurvivorTableData, SurvivorTableData::TableType>;
template struct TableDataOf<TutorialTableData, TutorialTableData::TableType>;
template struct TableDataOf<UnlockTableData, UnlockTableData::TableType>;
template struct TableDataOf<WaveUnitTableData, WaveUnitTableData::TableType>;
template struct TableDataOf<WeaponAbilityTableData, WeaponAbilityTableData::TableType>;
template struct TableDataOf<WeaponEnchantTableData, WeaponEnchantTableData::TableType>;
template struct TableDataOf<WeaponLevelTableData, WeaponLevelTableData::TableType>;
template struct TableDataOf<WeaponTableData, WeaponTableData::TableType>;

namespace ExcelEditor {

std::shared_ptr<BaseTableData> CreateExcelHelper::CreateTableData(eTableType type) {
    std::shared_ptr<BaseTableData> created;
    // The row passed in serves only to deduce `Row`; the result is a new object. Without a match
    // `created` stays null.
    WithRowOf(type, [&]<class Row>(Row&) { created = std::make_shared<Row>(); });
    return created;
}

std::shared_ptr<BaseTableData> CreateExcelHelper::CreateTableData(eStringTableType type) {
    // One class serves all languages, so the row is given the type to know which table it belongs
    // to.
    return IsTable(type) ? std::make_shared<StringTableData>(type) : nullptr;
}

std::shared_ptr<Table::BaseScriptTable> CreateExcelHelper::CreateHolder(eTableType type) {
    std::shared_ptr<Table::BaseScriptTable> created;
    // Uses the same search as for rows, so a table's holder always has the row class that
    // CreateTableData makes for it.
    WithRowOf(type, [&]<class Row>(Row&) { created = std::make_shared<Table::ScriptTableOf<Row>>(); });
    return created;
}

std::shared_ptr<Table::BaseScriptTable> CreateExcelHelper::CreateHolder(eStringTableType type) {
    // The holders of all string tables are alike; the type decides only whether there is one.
    return IsTable(type) ? std::make_shared<Table::ScriptTableOf<StringTableData>>() : nullptr;
}

std::vector<SheetColumn> CreateExcelHelper::Columns(eTableType type) {
    std::vector<SheetColumn> columns;
    const auto add = [&]<class Field>(const char* name, Field&) {
        // The blank must be something that ReadCell accepts for the field. "0" suits numbers and
        // also texts, where it is read back as an empty string; a bool needs "False".
        columns.push_back({name, std::is_same_v<Field, bool> ? "False" : "0"});
    };
    // The empty row is there for its field types; its values are not used.
    WithRowOf(type, [&](auto& row) { ForEachColumn(row, add); });
    return columns;
}

std::vector<SheetColumn> CreateExcelHelper::Columns(eStringTableType type) {
    std::vector<SheetColumn> columns;
    if (!IsTable(type)) return columns;
    // The columns come from a fixed list, not from described members, and are the same for every
    // string table.
    for (const std::string_view name : StringTableData::Columns) columns.push_back({name, ""});
    return columns;
}

}  // namespace ExcelEditor
