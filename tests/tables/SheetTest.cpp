/*
 * Follows a sheet from CSV text to typed rows without starting an engine. ParseCsv makes records
 * that know their line, Sheet::Import turns them into rows and logs what it cannot use, and
 * ReadCell converts a single cell. The import cases read the log through a LogWatch opened before
 * the import, so each sees its own errors alone.
 */
#include <gmock/gmock.h>

#include "support/LogWatch.h"
#include "tables/import/Cells.h"
#include "tables/import/CreateExcelHelper.h"
#include "tables/import/Sheet.h"
#include "tables/rows/StringTableData.h"

using ExcelEditor::CreateExcelHelper;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Csv, ReadsQuotesLineEndsAndBlanks) {
    const auto records = ParseCsv("\xEF\xBB\xBFone, two ,\r\n\n\"a,\"\"b\"\"\nc\",5\" nail\nlast");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_THAT(records[0].Cells, ElementsAre("one", " two ", ""));
    EXPECT_THAT(records[1].Cells, ElementsAre("a,\"b\"\nc", "5\" nail"));
    EXPECT_EQ(records[1].Line, 3);
    EXPECT_EQ(records[2].Line, 5);
}

TEST(Sheet, ReportsEachProblemWithItsPlaceAndKeepsTheOtherRows) {
    const std::string header = "ID,NumberMin,NumberMax,Type,Need,Reward,Info\n";
    const std::string good = "9,1,1,KILL_ENEMY,5,5,KEY\n";
    const struct {
        std::string sheet;
        const char* error;
        size_t rows;
    } cases[] = {
        {header + "1,1,1,NONE,many,5,\n" + good, "tables/MissionTable.csv:2: column Need: cannot read \"many\"", 1},
        {header + "1,40000,1,NONE,5,5,\n" + good, ":2: column NumberMin:", 1},
        {header + "1,1,1,KILL,5,5,\n" + good, ":2: column Type:", 1},
        {header + "1,1,1,99,5,5,\n" + good, ":2: column Type:", 1},
        {header + "1,1,1,2,5\n" + good, ":2: column Reward:", 1},
        {header + "1,1,1,2,5,5,a,b\n" + good, ":2: column 8:", 1},
        {header + "0,1,1,2,5,5,\n" + good, ":2: column ID:", 1},
        {header + good + "1,1,1,2,5,5,\"open\n", ":3: column Info:", 1},
        {header + good + good, ":3: column ID: \"9\" repeats the id of line 2", 2},
        {"ID,NumberMax,NumberMin,Type,Need,Reward,Info\n" + good, ":1: column NumberMin:", 0},
        {"", ":1: column ID:", 0},
    };
    // A bad cell costs its own row, so the good row remains and the count is 1. A repeated id is
    // logged but both rows stay, hence 2. A header with swapped or absent columns gives no rows at
    // all.
    for (const auto& [sheet, error, rows] : cases) {
        SCOPED_TRACE(sheet);
        LogWatch log;
        EXPECT_EQ(Sheet::Import(eTableType::MissionTable, ParseCsv(sheet))->GetDataArray().size(), rows);
        EXPECT_THAT(log.TakeErrors(), HasSubstr(error));
    }
}

TEST(Sheet, ReadsTheWordsForNoTextAndForFlagsInAnyCase) {
    // Only the whole word counts as no text, so "nonesuch" stays as it is. The string starts as
    // "old" to show that an empty result was really written.
    for (const auto& [cell, expected] : {std::pair{"0", ""}, {"NoNe", ""}, {"nonesuch", "nonesuch"}, {"a ", "a "}}) {
        std::string text = "old";
        ReadCell(cell, text);
        EXPECT_EQ(text, expected);
    }
    bool flag = false;
    EXPECT_TRUE(ReadCell("TRUE", flag) && flag);
    EXPECT_TRUE(ReadCell("false", flag) && !flag);
    EXPECT_FALSE(ReadCell("1", flag));
}

TEST(Sheet, EachStringTableReadsTheColumnOfItsLanguage) {
    // The column names serve as the row's cells, so Value() returns the name of the column it was
    // read from. For GameStringTable_English that has to be "English", the end of the enum name.
    const std::vector<std::string> cells(StringTableData::Columns.begin(), StringTableData::Columns.end());
    for (const auto& [type, name] : EnumMembers<eStringTableType>) {
        const auto row = CreateExcelHelper::CreateTableData(type);
        ASSERT_EQ(row == nullptr, name == "None" || name == "Max");
        if (!row) continue;
        row->SetData(cells);
        EXPECT_TRUE(name.ends_with("_" + dynamic_cast<IStringTable&>(*row).Value())) << name;
    }
}
