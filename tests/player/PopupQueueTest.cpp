/*
 * Checks which popups the player is offered and in what order, and that a save and reload does not
 * bring them back. The tests set tables and a count of cleared stages; WorkThrough() then asks for
 * one popup after another and reads their names from the diagnostic lines.
 */
#include "engine/base/Parse.h"
#include "player/PlayerFixture.h"
#include "tables/rows/GuideTables.h"

namespace {

class PopupQueue : public PlayerFixture {
protected:
    /// What opens when each popup is closed in turn.
    std::vector<std::string> WorkThrough() {
        std::vector<std::string> opened;
        // The limit of 10 ends the loop even if the queue keeps offering the same popup.
        while (opened.size() < 10 && Player().OpenNextPopup()) {
            const std::string lines = Shown();
            opened.emplace_back(Trim(lines.substr(lines.rfind("Open ") + 5)));
            // Its screen marks a popup package as seen.
            if (opened.back() == "PopupPackage") Player().CurPopupPackage()->IsLobbAppear = true;
        }
        return opened;
    }

    static void Reach(int stage) { Player().StageInfo()->RealStageClearCount = stage; }
};

TEST_F(PopupQueue, OffersEachDuePopupOnceAndInOrder) {
    tables->SetValue("OpenReviewStage", 3);
    tables->SetValue("AttendUnlockTID", 1);
    tables->Load<UnlockTableData>("ID,NeedStage,UnlockPopupType\n1,2,A\n2,2,\n3,3,B\n4,4,C");
    tables->Load<PackageTableData>(R"(ID,AppearType,GroupID,UnLock_Stage
        1,POPUP_CRYSTAL,0,1
        2,GROUP_SHOP,1,1
        3,GROUP_SHOP,1,2
        4,GROUP_SHOP,1,3)");
    EXPECT_THAT(WorkThrough(), IsEmpty());

    // At count 3 the unlocks A and B are due, while C waits for 4. Package row 4, with unlock
    // stage 3, is not offered yet but is at count 4 below.
    Reach(3);
    // Spending crystals is what arms the popup package.
    Player().AddCostValue(eCostType::CRYSTAL, -1);
    Player().OpenPopups();  // there is no lobby
    EXPECT_THAT(WorkThrough(), ElementsAre("Review", "UnlockContents ,A,B", "PopupPackage", "QuickPackage 2",
                                           "QuickPackage 3", "Attend"));
    SaveAndReload();
    Reach(4);
    EXPECT_THAT(WorkThrough(), ElementsAre("UnlockContents ,C", "QuickPackage 4"));
}

TEST_F(PopupQueue, AOnceBuyPackageEndsTheQuickOffers) {
    tables->Load<PackageTableData>("ID,GroupID,UnLock_Stage,IsOnceBuy\n1,1,1,true\n2,1,1,false");
    Reach(2);
    EXPECT_THAT(WorkThrough(), ElementsAre("QuickPackage 1"));
}

}  // namespace
