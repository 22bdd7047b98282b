/*
 * Loads small tables and checks what the manager makes of them: lookups by key and by condition,
 * tuning constants, links between rows, and texts with parameters. Each Load links all rows again,
 * so a test may load related tables one after another and look at the links at the end. Row
 * pointers belong to the table they came from and are fetched after the last Load that replaces
 * it.
 */
#include <gmock/gmock.h>

#include "support/LogWatch.h"
#include "support/TestTables.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/ETCTableData.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/SurvivorTables.h"
#include "tables/rows/WeaponTables.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

template <class Row>
std::vector<int> Ids(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row->ID);
    return ids;
}

class TableManagerTest : public testing::Test {
protected:
    // The order matters: the log has to listen before tables are loaded, and Instance() can be
    // bound only after TestTables has seen to it that a manager exists.
    LogWatch log;
    TestTables tables;
    TableManager& manager = TableManager::Instance();
};

}  // namespace

TEST_F(TableManagerTest, FindsRowsByKeyAndInSheetOrder) {
    tables.Load<BoxTableData>(R"(ID,Level
                                 30,2
                                 10,1
                                 20,2)");
    const auto isLevel2 = [](const BoxTableData& row) { return row.Level == 2; };
    EXPECT_EQ(manager.GetTable<BoxTableData>(10)->Level, 1);
    EXPECT_EQ(manager.GetSearchTable<BoxTableData>(isLevel2)->ID, 30);
    // Rows come in the order of the sheet, not of their ids, so 30 stands before 20.
    EXPECT_THAT(Ids(manager.GetSearchListcsTable<BoxTableData>(isLevel2)), ElementsAre(30, 20));
    EXPECT_THAT(Ids(manager.GetAllTableData<BoxTableData>()), ElementsAre(30, 10, 20));

    EXPECT_EQ(manager.GetTable<BoxTableData>(0), nullptr);
    // A table that was not loaded answers like one without the row: null here, an empty list
    // below.
    EXPECT_EQ(manager.GetTable<GunTableData>(10), nullptr);
    EXPECT_THAT(manager.GetListTableData<GunTableData>(), IsEmpty());
}

TEST_F(TableManagerTest, ReadsConstantsByExactNameAndKeepsTheFirstOfTwo) {
    // Share stands here twice, and the first row wins. The blank after StageMax is part of its id.
    tables.Load<ETCTableData>(R"(ID,Value,IsPer
                                 Share,2500,True
                                 StageMax ,2500,False
                                 Share,1,False)");
    EXPECT_THAT(log.TakeErrors(), HasSubstr("ETCTableData, Share"));

    // A constant marked IsPer counts in ten-thousandths when the caller asks for a share: 2500 /
    // 10000 = 0.25. Without that request, or without the mark as for "StageMax " below, the plain
    // number comes back.
    EXPECT_FLOAT_EQ(manager.GetValue("Share", true), 0.25f);
    EXPECT_EQ(manager.GetValue("Share", false), 2500);
    EXPECT_EQ(manager.GetValueInt("Share"), 2500);
    EXPECT_EQ(manager.GetValue("StageMax ", true), 2500);

    int value = 7;
    // The name without its blank is unknown. The call reports this and also sets the value to 0,
    // so a caller's earlier 7 does not survive.
    EXPECT_FALSE(manager.GetValue("StageMax", &value));
    EXPECT_EQ(value, 0);
}

TEST_F(TableManagerTest, LinksOffersToTheirItemsAndPackagesBothWays) {
    // Group 7 holds the items 3 and 1, group 8 the item 2. The links below keep the order of this
    // sheet.
    tables.Load<ProductItemTableData>("ID,Group_ID\n3,7\n2,8\n1,7");
    tables.Load<CurrencyTableData>("ID,Item_Group_ID\n1,7");
    tables.Load<PopupPackageTableData>("ID,Item_Group_ID\n1,8");
    tables.Load<PassItemTableData>("ID,Item_ID\n1,2");
    tables.Load<PackageTableData>(R"(ID,Next_ID,AppearType,Item_Group_ID
                                     1,2,SHOP,7
                                     2,99,POPUP_GEAR,7)");

    EXPECT_THAT(Ids(manager.GetTable<CurrencyTableData>(1)->Items), ElementsAre(3, 1));
    EXPECT_THAT(Ids(manager.GetTable<PopupPackageTableData>(1)->Items), ElementsAre(2));
    EXPECT_EQ(manager.GetTable<PassItemTableData>(1)->Item, manager.GetTable<ProductItemTableData>(2));

    const auto packages = manager.GetAllTableData<PackageTableData>();
    EXPECT_EQ(packages[0]->NextTable, packages[1]);
    EXPECT_EQ(packages[1]->PrevTable, packages[0]);
    // No package has the id 99, so the link stays null.
    EXPECT_EQ(packages[1]->NextTable, nullptr);
    EXPECT_THAT(Ids(packages[0]->Items), ElementsAre(3, 1));
    // Both packages name group 7, but only the one that appears in the SHOP gets the items; the
    // POPUP_GEAR one stays empty.
    EXPECT_THAT(packages[1]->Items, IsEmpty());
}

TEST_F(TableManagerTest, LinksSkillsEventDaysAndTutorialSteps) {
    tables.Load<DebuffTableData>("ID\n2");
    tables.Load<SkillTableData>("ID,DebuffTID\n1,2\n2,3");
    EXPECT_EQ(manager.GetTable<SkillTableData>(1)->Debuff, manager.GetTable<DebuffTableData>(2));
    EXPECT_EQ(manager.GetTable<SkillTableData>(2)->Debuff, nullptr);

    // PrevValue is the Need of the day before in the same group. Row 2 (group 1, day 2) takes 30
    // from row 3, although that comes later in the sheet, and row 1 with its 500 belongs to
    // another group. A first day has 0.
    tables.Load<EventItemTableData>("ID,GroupID,Day,Need\n1,9,1,500\n2,1,2,70\n3,1,1,30");
    EXPECT_EQ(manager.GetTable<EventItemTableData>(2)->PrevValue, 30);
    EXPECT_EQ(manager.GetTable<EventItemTableData>(3)->PrevValue, 0);

    // The Next_ID 0 ends the chain. The first path leads into the lobby's canvas and counts as
    // lobby and as UI, the second as neither.
    tables.Load<TutorialTableData>(R"(ID,Next_ID,ConditionType_01,Target_Path
                                      1,2,OWN_GOLD,Canvas_Main/UILobby/AddBox
                                      2,0,ENERGY,Car/Box)");
    const auto steps = manager.GetAllTableData<TutorialTableData>();
    EXPECT_EQ(steps[0]->Next, steps[1]);
    EXPECT_EQ(steps[1]->Prev, steps[0]);
    EXPECT_TRUE(steps[0]->IsLobby() && steps[0]->IsTargetUI());
    EXPECT_FALSE(steps[1]->IsLobby() || steps[1]->IsTargetUI());
}

TEST_F(TableManagerTest, FindsTheFirstSurvivorOfACostumesGroupAsItsWearer) {
    tables.Load<SurvivorTableData>("ID,GroupID\n1,5\n2,6\n3,6");
    tables.Load<CostumTableData>("ID,GroupID\n1,6\n2,9");
    // Survivors 2 and 3 share group 6, and the earlier row is the wearer. Nobody is in group 9,
    // which gives null.
    EXPECT_EQ(manager.GetTable<CostumTableData>(1)->Wearer(), manager.GetTable<SurvivorTableData>(2));
    EXPECT_EQ(manager.GetTable<CostumTableData>(2)->Wearer(), nullptr);
}

TEST_F(TableManagerTest, FillsTextsWithTheirParameters) {
    // In a raw string the \n is a backslash and a letter. The manager turns that pair into a line
    // break and leaves \t alone.
    tables.LoadTexts(R"(LINES,a\nb\t
                        SWAP,{1} {{{0}}}
                        NO_ZERO,only {1}
                        SHORT,{0} {2} {0
                        EMPTY,None)");
    EXPECT_EQ(manager.GetString("LINES"), "a\nb\\t");
    // Doubled braces become single ones, and a filled-in "{0}" is not filled again. Without
    // parameters, as in the next check, the text comes back untouched, doubled braces included.
    EXPECT_EQ(manager.GetString("SWAP", 5, "{0}"), "{0} {5}");
    EXPECT_EQ(manager.GetString("SWAP"), "{1} {{{0}}}");
    // A text that lacks {0} gets the parameters appended, and its {1} stays unfilled.
    EXPECT_EQ(manager.GetString("NO_ZERO", {"a", "b"}), "only {1} a b");
    // A place without a parameter and a brace that is not closed stay as written.
    EXPECT_EQ(manager.GetString("SHORT", "a"), "a {2} {0");
    EXPECT_EQ(manager.GetString("EMPTY"), "-EMPTY");
    EXPECT_EQ(manager.GetString("ABSENT", 1), "-ABSENT");
}
