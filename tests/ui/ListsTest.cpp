/*
 * Tests a scrolling list and a row of the pass, both built from inline templates on a probe main
 * screen. ProbeList notes the index of each cell that is filled or clicked, and the tests compare
 * these notes with the cells' visibility and scale. The pass row is redrawn with a different level
 * reached to see which marks its two cards show.
 */
#include "engine/widgets/Label.h"
#include "player/record/Records.h"
#include "ui/UIFixture.h"
#include "ui/lists/ItemSlots.h"
#include "ui/lists/PassSlots.h"
#include "ui/lists/UIScroll.h"

namespace {

using testing::ElementsAre;

// Notes the indices in the order of the calls, so refills can be seen as well as first fills.
class ProbeList final : public UIScreen<eUIType::Reward, UIMonoScroll<UISlot_01>> {
public:
    std::vector<int> filled, clicked;

    void OnSetSlot(UISlot_01&, int num) override { filled.push_back(num); }
    void OnClickSlot(int idx) override { clicked.push_back(idx); }
};

// Made at namespace scope, so the tag <ProbeList> is known before a test loads a template with it.
const RegisterComponent<ProbeList> ProbeListType("ProbeList");

class ListsTest : public UIFixture {
protected:
    ProbeList& MakeList() {
        // The prototype Cell lies inside Cells, the same node that takes the list's cells, so it
        // counts among that node's children.
        auto& list = *Spawn(R"(
            <Use template="kit/Grid" size="900 900">
              <ProbeList SlotPrefab="Cell" SlotParent="Cells" ActiveDelay="0.2"/>
              <Edit path="Cells"><Use template="kit/ItemSlot" name="Cell"/></Edit>
            </Use>)",
                            OpenProbe(MainA))
                          .Get<ProbeList>();
        list.Init({});
        list.RefreshUI({});
        return list;
    }
};

TEST_F(ListsTest, CellsAreMadeOnceAndReportTheirPosition) {
    ProbeList& list = MakeList();
    list.RefreshScroll(3);
    list.RefreshScroll(1);
    EXPECT_FALSE(IsShown(MainA, "Cells_Cell_1"));
    list.RefreshScroll(3);
    // A refresh fills again the cells it needs: 0, 1, 2 for three, 0 for one, then 0, 1, 2. The
    // child count stays at three cells and the prototype, as the hidden cells are used again.
    EXPECT_THAT(list.filled, ElementsAre(0, 1, 2, 0, 0, 1, 2));
    EXPECT_EQ(list.SlotParent->ChildCount(), 4);

    Settle();
    Tap(MainA, "Cells_Cell_2");
    EXPECT_THAT(list.clicked, ElementsAre(2));
}

TEST_F(ListsTest, CellsPopInOneByOneEvenWhenTappedMeanwhile) {
    ProbeList& list = MakeList();
    // Four cells have three delays between them: 3 * 0.2 = 0.6.
    EXPECT_FLOAT_EQ(list.RefreshScrollDO(4), 0.6f);
    // By 0.42 the cells due at 0, 0.2 and 0.4 have started, and the one due at 0.6 has not. The
    // tap hits cell 2 just after its start, and it must still reach full size.
    RunFor(0.42);
    finger.Tap(list.Slots[2]->GetNode());
    EXPECT_EQ(list.Slots[1]->GetNode().LocalScale(), Vec2(1));
    EXPECT_EQ(list.Slots[3]->GetNode().LocalScale(), Vec2(0));
    Settle();
    for (const UISlot_01* cell : list.Slots) EXPECT_EQ(cell->GetNode().LocalScale(), Vec2(1));
}

TEST_F(ListsTest, APassRowShowsWhatCanBeClaimedOnBothTracks) {
    auto& row = *Spawn(R"(
        <RowLayout>
          <UIPopupPassGroupSlot FreeSlot="Free" BuySlot="Buy" Lv="Lv" IsActive="."/>
          <Activate/>
          <Label name="Lv"/>
          <Repeat each="track" in="Free,Buy">
            <Use template="kit/Card" name="$track">
              <UIPopupPassSlot Icon="Icon" Value="Value" IsCanReward="Can" IsComplete="Done" IsNext="Next" RedDot="Dot"/>
              <Repeat each="state" in="Can,Done,Next"><Activate name="$state" On="."/></Repeat>
              <Node name="Dot"/>
            </Use>
          </Repeat>
        </RowLayout>)",
                       OpenProbe(MainA))
                     .Get<UIPopupPassGroupSlot>();
    User().StageInfo()->RealStageClearCount = 50;
    User().UserData->UnlockMissionPass();
    PassData& pass = *User().MissionPassData();
    std::vector<std::pair<bool, int>> calls;
    // Draws the row for item 2 of both tracks. Only `reached` differs between the calls.
    const auto show = [&](int reached) {
        row.Set([&](bool isFree, int num) { calls.emplace_back(isFree, num); }, reached, 2, pass.FreePassItems.at(2),
                pass.BuyPassItems.at(2));
    };

    row.Init(7, nullptr);
    // Level 1 is below the row's 2, so nothing can be claimed yet.
    show(1);
    EXPECT_TRUE(IsShown(MainA, "Buy/Next"));
    EXPECT_FALSE(IsShown(MainA, "Buy/Dot") || IsShown(MainA, "Buy/Can"));

    // With the free item's ID among those taken, the free card is done, while the other can be
    // claimed and has the dot.
    pass.GetTIDs = {pass.FreePassItems.at(2)->ID};
    show(2);
    EXPECT_TRUE(IsShown(MainA, "Free/Done") && IsShown(MainA, "Buy/Can") && IsShown(MainA, "Buy/Dot"));
    EXPECT_FALSE(IsShown(MainA, "Free/Dot") || IsShown(MainA, "Free/Can"));

    Settle();
    Tap(MainA, "Buy");
    // The 7 is the number given to Init, not the level 2 of the row.
    EXPECT_THAT(calls, ElementsAre(std::pair(false, 7)));
}

}  // namespace
