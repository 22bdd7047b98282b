/*
 * Checks the clip merge, clip, collection, weapon ability and tooltip popups by acting as a player
 * and reading back what their nodes show. The usual path is to put clips or costs in the player's
 * record, open a popup, tap named nodes, and then compare both the texts on screen and the record
 * itself. Nodes are addressed by type and path, and numbered cells count from 0. The order of taps
 * matters, since a later expectation often rests on the state an earlier tap left behind.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "player/record/UserDatas.h"
#include "player/stats/ClipData.h"
#include "player/stats/UserWeaponData.h"
#include "screens/collection/CollectionOpenData.h"
#include "support/ScreenFixture.h"

using testing::ElementsAre;

namespace {

constexpr int Whetstone = 9001, Hubcap = 9002, Crowbar = 9003, ManholeCover = 9006;
constexpr int Saw = 1001;
constexpr int Roxy = 1;  // her group

constexpr eUIType Merge = eUIType::EngraftClip, Merged = eUIType::EngraftClipResult, Clips = eUIType::ClipCollection;
constexpr eUIType Ability = eUIType::PopupWeaponAbility;

class ItemScreensTest : public ScreenFixture {
protected:
    /// Those of the named nodes that show.
    static std::vector<std::string> Showing(eUIType type, std::vector<std::string> paths) {
        // Erasing keeps the order of the request, so ElementsAre can list the expected paths in
        // the order they were passed. If none of them shows, the result is an empty list.
        std::erase_if(paths, [type](const std::string& path) { return !IsShown(type, path); });
        return paths;
    }
};

TEST_F(ItemScreensTest, TheMergePreviewTakesWholeFivesOfUnlockedClipsAndLeavesTheRecordAlone) {
    // The two grade 2 stacks hold 3 + 6 = 9 copies, which makes one whole five: all 3 whetstones
    // and 2 hubcaps. The other 4 hubcaps are too few for a second.
    const auto whetstones = GiveClip(Whetstone, 2, 3), hubcaps = GiveClip(Hubcap, 2, 6);
    // These five would make a merge by themselves, so the lock is what has to keep them from the
    // inputs.
    GiveClip(Crowbar, 1, 5)->IsLock = true;
    GiveClip(Crowbar, 6, 5);
    // The second opening must show the same 3 and 2. A preview that took copies from the record
    // would show other numbers here.
    for (int opening = 0; opening < 2; ++opening) {
        Open(Merge);
        EXPECT_EQ(TextOf(Merge, "Cells_Input_0/Value"), "3");
        EXPECT_EQ(TextOf(Merge, "Cells_Input_1/Value"), "2");
        EXPECT_EQ(TextOf(Merge, "Results_Result_0/Value"), "");
        PressBack();
    }
    EXPECT_EQ(whetstones->StackCount, 3);
    EXPECT_EQ(hubcaps->StackCount, 6);
}

TEST_F(ItemScreensTest, LockingAMergesResultKeepsItOutOfTheNextMerge) {
    GiveClip(Whetstone, 1, 5);
    Open(Merge);
    Tap(Merge, "Merge");
    RunFor(1);
    ASSERT_EQ(User().UserData->OwnClipDatas.size(), 1u);
    // Five copies make the result itself fit for a merge. The check that follows proves this
    // before the lock, so the later refusal can come from nothing but the lock.
    User().UserData->OwnClipDatas.front()->StackCount = 5;
    ASSERT_TRUE(User().IsCanClipEngraft());

    Tap(Merged, "Cells_Clip_0");
    // Opened from the merge result, the clip popup has no wearer to act on, so none of the three
    // buttons may show.
    EXPECT_THAT(Showing(eUIType::Clip, {"Equip", "UnEquip", "Change"}), ElementsAre());
    Tap(eUIType::Clip, "Lock");
    EXPECT_FALSE(User().IsCanClipEngraft());
    Tap(eUIType::Clip, "Close");
    EXPECT_TRUE(IsShown(Merged, "Cells_Clip_0/Kept"));
}

TEST_F(ItemScreensTest, AFewMergedClipsStandInTheMiddleAndManyStartAtTheTop) {
    // Five copies merge into a single cell, which should be centred, while a hundred give more
    // cells than fit in that way.
    for (const int copies : {5, 100}) {
        SCOPED_TRACE(copies);
        User().UserData->OwnClipDatas.clear();
        GiveClip(Whetstone, 1, copies);
        Open(Merge);
        Tap(Merge, "Merge");
        RunFor(3);

        const Rect view = Canvas::ScreenRectOf(*NodeOf(Merged, "Cells").Parent());
        const Rect first = Canvas::ScreenRectOf(NodeOf(Merged, "Cells_Clip_0"));
        if (copies == 5) {
            EXPECT_NEAR(first.Center().y, view.Center().y, 1);
        } else {
            EXPECT_TRUE(IsShown(Merged, "Cells_Clip_5"));
            // Both corners are tested because a long list that was still centred would push its
            // first cell out over the top edge.
            EXPECT_TRUE(view.Contains(first.min) && view.Contains(first.max));
        }
        Screens().Deactive(Merged);
        Settle();
    }
}

TEST_F(ItemScreensTest, AClipOffersTheOneActionThatFitsItsWearer) {
    const auto plain = GiveClip(Whetstone, 1), fine = GiveClip(Whetstone, 3);
    const auto offered = [this](const std::shared_ptr<ClipData>& clip) {
        Open(eUIType::Clip, Clip::Data{.SelectTargetGroupID = Roxy, .Target = clip});
        return Showing(eUIType::Clip, {"Equip", "UnEquip", "Change"});
    };
    EXPECT_THAT(offered(plain), ElementsAre("Equip"));
    Tap(eUIType::Clip, "Equip");
    // Roxy's group now wears the plain clip of the same kind, so the finer one is offered as a
    // replacement and not as a second clip.
    EXPECT_THAT(offered(fine), ElementsAre("Change"));
    Tap(eUIType::Clip, "Change");
    EXPECT_THAT(offered(fine), ElementsAre("UnEquip"));
    Tap(eUIType::Clip, "UnEquip");
    EXPECT_FALSE(User().IsEquipClip(Roxy, plain) || User().IsEquipClip(Roxy, fine));
}

TEST_F(ItemScreensTest, AClaimedKindStaysSelectedWhereTheCollectionMovesIt) {
    for (const int tid : {Hubcap, ManholeCover}) ClipData::SetFirstGetClip(true, tid);
    Open(Clips);
    EXPECT_EQ(NodeOf(Clips, "Cells_Kind_1/Icon").Get<Image>()->Greyscale, 0);
    EXPECT_EQ(NodeOf(Clips, "Cells_Kind_2/Icon").Get<Image>()->Greyscale, 1);

    // The tap claims the first kind, which then moves to cell 1 and takes the selection along. The
    // kind still waiting to be claimed comes up into cell 0 with its dot.
    Tap(Clips, "Cells_Kind_0");
    EXPECT_EQ(TextOf(Clips, "Details/Name"), Text("CLIP_HUBCAP"));
    EXPECT_THAT(
        Showing(Clips, {"Cells_Kind_0/Dot", "Cells_Kind_0/Selected", "Cells_Kind_1/Dot", "Cells_Kind_1/Selected"}),
        ElementsAre("Cells_Kind_0/Dot", "Cells_Kind_1/Selected"));
    // Grade 2 gives 8% + 2 × 6% = 20%.
    Tap(Clips, "Grades_Grade_2");
    EXPECT_THAT(TextOf(Clips, "Effect"), testing::HasSubstr("20%")) << "8%, and 6% for each grade";

    Tap(Clips, "Cells_Kind_0");
    EXPECT_THAT(Showing(Clips, {"Grades_Grade_1", "Grades_Grade_2"}), ElementsAre("Grades_Grade_2"));
}

TEST_F(ItemScreensTest, ARefusedEnchantNamesWhatIsMissingAndTakesNothing) {
    const auto saw = User().GetUserWeaponData(Saw);
    saw->EnchantLv = 7;
    saw->StackCount = 10;
    // LoadDatas comes after the level and the stack are written, so that what it loads agrees with
    // them.
    saw->LoadDatas();
    User().AddCostValue(eCostType::GEAR, 50);
    Open(Ability, WeaponAbility::Data{.WeaponData = saw});
    EXPECT_THAT(Showing(Ability, {"CashCost", "Enchant/Dim", "Cells_Ability_4/Dim", "Cells_Ability_5/Dim"}),
                ElementsAre("CashCost", "Enchant/Dim", "Cells_Ability_5/Dim"));
    Tap(Ability, "Enchant");
    EXPECT_THAT(Toasts(), ElementsAre(Text("MESSAGE_02")));
    EXPECT_EQ(saw->EnchantLv, 7);
    EXPECT_EQ(saw->StackCount, 10);
}

TEST_F(ItemScreensTest, ATooltipStaysInsideItsArea) {
    for (const Vec2& point : {Vec2(-540, -960), Vec2(540, 960)}) {
        Open(eUIType::ItemInfo, ItemInfo::UIData{.TextKey = "CLIP_HUBCAP", .UiPos = point});
        Shot("tooltip");
        const Node& box = NodeOf(eUIType::ItemInfo, "Box");
        // Half the difference in size is how far the box can move from the centre before it
        // touches an edge. With an area 1000 wide and a box 400 wide that is 300, so an offset of
        // 300 leaves 0 and a larger one turns negative.
        const Vec2 slack = (box.Parent()->Size() - box.Size()) * 0.5f - glm::abs(box.LocalPosition());
        // Both points lie far enough to the side to press the box flush against the edge, hence
        // exactly 0. Upwards and downwards it may stop earlier, but not go past the edge.
        EXPECT_NEAR(slack.x, 0, 0.01);
        EXPECT_GE(slack.y, -0.01);
    }
}

}  // namespace
