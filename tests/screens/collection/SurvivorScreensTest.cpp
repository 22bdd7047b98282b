/*
 * Checks the survivor tab, the survivor popup with its detail and level-up result, and the picker
 * that seats a survivor in a box. The tests run inside an entered stage, because several of them
 * follow a change from the popup to the car, its boxes and the models drawn there. Set-up writes
 * straight to the player's record, taps then drive the screens, and the expectations compare node
 * texts, the heads of the models and the record. Cards and faces are numbered from 0 in the order
 * Roxy, Gus, Pip, Mina, Bruno, so a path such as Cells_Card_2 means Pip.
 */
#include "battle/weapons/BasePlayerGun.h"
#include "framework/events/ObserverManager.h"
#include "player/record/UserDatas.h"
#include "player/stats/ClipData.h"
#include "player/stats/UserGunData.h"
#include "screens/collection/ItemScrolls.h"
#include "screens/collection/survivors/SurvivorOpenData.h"
#include "screens/lobby/UILobby.h"
#include "support/BattleFixture.h"
#include "ui/widgets/UIBtnInfo.h"
#include "units/survivors/BoxBatchUnit.h"
#include "units/survivors/SurvivorLeader.h"
#include "units/survivors/UnitModel.h"
#include "units/survivors/UnitPart.h"

using testing::ElementsAre;

namespace {

constexpr int Roxy = 7001, Gus = 7002, Pip = 7003, Mina = 7004, Bruno = 7005;
constexpr int CaptainHead = 8023, CaptainBody = 8024;
constexpr int AnyClip = 9001, MeleeClip = 9201;
constexpr int Twin = 2003;
constexpr int MaxLevel = 20;

constexpr eUIType Tab = eUIType::Lobby, Info = eUIType::PopupSurvivorInfo, Picker = eUIType::SelectSurvivor;
constexpr eUIType Result = eUIType::SurvivorLvupResult, Detail = eUIType::SurvivorDetail;

class SurvivorScreensTest : public BattleFixture {
protected:
    void SetUp() override { EnterStage(); }

    static std::shared_ptr<PlayerUnitInfo> Unit(int tid) { return User().GetUnitInfo(tid); }
    // LoadDatas has to come last, after the level and the cards are in place, so that what it
    // loads belongs to the new level.
    static void SetLevel(int tid, int level, int cards = 0) {
        Unit(tid)->Level = level;
        Unit(tid)->StackCount = cards;
        Unit(tid)->LoadDatas();
    }
    // This can only take survivors away: an id that is not owned is not added. Those removed still
    // have a card in the tab, shown as not yet joined.
    static void KeepOnly(std::initializer_list<int> tids) {
        std::erase_if(User().UserData->OwnUnits,
                      [&](const auto& unit) { return !std::ranges::count(tids, unit->TID); });
    }
    static void GiveEveryClip() {
        int number = 0;
        for (const auto* row : TableManager::Instance().GetAllTableData<ClipTableData>()) {
            ++number;
            // The running number spreads the clips over grades 1 to 6, stacks of 1 to 7 and a lock
            // on every fifth. Number 5 gets grade 6, 6 copies and a lock; number 6 gets grade 1,
            // or its start grade if that is higher, with 7 copies and no lock.
            GiveClip(row->ID, std::max<int>(row->StartGrade, 1 + number % 6), 1 + number % 7)->IsLock = number % 5 == 0;
        }
    }

    static bool IsDim(eUIType type, std::string_view path) { return NodeOf(type, path).Get<UIBtnInfo>()->IsDim(); }
    /// The head of each model on the screen.
    static std::vector<std::string> Heads(eUIType type) {
        std::vector<std::string> heads;
        // The whole tree is searched, so a model left behind by a refresh appears as an extra name
        // and fails an ElementsAre with one head.
        for (const UnitModel* model : Screens().Get(type)->GetNode().AllBelow<UnitModel>())
            heads.push_back(model->HeadObject->GetNode().Name());
        return heads;
    }

    void OpenTab() { Open(eUIType::Lobby, Lobby::Data{.PageType = ePartsType::SURVIVOR}); }
    void OpenInfo(int tid) { Open(Info, SurvivorInfo::Data{.Target = Unit(tid)}); }
};

TEST_F(SurvivorScreensTest, TheTabShowsWhoHasJoinedAndWhatIsWaiting) {
    KeepOnly({Roxy, Gus, Pip, Mina});
    // With these three marks cleared, Mina is the one owned survivor who still counts as new.
    for (const int tid : {Roxy, Gus, Pip}) Unit(tid)->SetIsNew(false);
    SetLevel(Gus, 4, 5);
    // Even 99 cards must not raise a dot at the highest level, where there is nothing left to
    // spend them on.
    SetLevel(Pip, MaxLevel, 99);
    OpenTab();
    const auto dots = [] {
        std::string marks;
        // Builds one character for each card, so a single comparison covers all five and a failure
        // shows which card is wrong.
        for (int card = 0; card < 5; ++card) marks += IsShown(Tab, fmt::format("Cells_Card_{}/Dot", card)) ? '!' : '-';
        return marks;
    };
    EXPECT_EQ(dots(), "-!-!-") << "Gus can level up, and Mina is new";
    EXPECT_EQ(TextOf(Tab, "Cells_Card_1/Cards"), "5/5");
    EXPECT_TRUE(IsShown(Tab, "Cells_Card_2/Max"));
    EXPECT_EQ(TextOf(Tab, "Cells_Card_4/Condition"), "Clear stage 7");
    Shot("survivor_tab");

    // Card 4 belongs to Bruno, who has not joined, so the tap must not open his popup.
    Tap(Tab, "Cells_Card_4");
    EXPECT_FALSE(IsOpen(Info));
    Tap(Tab, "AutoLvup");
    EXPECT_EQ(Unit(Gus)->Level, 5);
    EXPECT_TRUE(IsOpen(Result));
    EXPECT_TRUE(IsDim(Tab, "AutoLvup"));
    // The mark for Mina has gone as well, not just the one for the level Gus has now gained.
    EXPECT_EQ(dots(), "-----");
}

TEST_F(SurvivorScreensTest, ANewGunGoesIntoEveryHandAndARefreshAddsNoModel) {
    User().UserData->OwnGuns.push_back(std::make_shared<UserGunData>(Twin));
    GiveEveryClip();
    for (const auto& unit : User().OwnUnits()) {
        // Spreads the levels by id: Roxy 1, Gus 4, Pip 7, Mina 10 and Bruno 13. The level is set
        // before the clips are put on, as a higher level can open more clip slots.
        SetLevel(unit->TID, 3 * (unit->TID - Roxy) + 1, 20);
        User().AutoEquipClips(unit, eClipPartType::ALL);
    }
    OpenTab();
    EXPECT_FALSE(IsShown(Tab, "Cells_Gun_0/Dim")) << "the owned gun comes first";
    EXPECT_EQ(TextOf(Tab, "Cells_Gun_1/Condition"), "Clear stage 3");

    User().EquipGun(User().GetOwnGunData(Twin)->Table);
    // The gun is equipped through the record and not by a tap, so the event and the refresh are
    // sent by hand. Together they also give the page two chances to build a model twice.
    ObserverManager::Instance().OnEvent<eObserverType::Update_GunChange>();
    Screens().Get<UILobby>()->RefreshCurrentUI();
    Settle();
    const auto models = NodeOf(Tab, "SurvivorPage").AllBelow<UnitModel>();
    // One model for each owned survivor and one more on the page. A refresh that added models
    // instead of reusing or replacing them would exceed this count.
    EXPECT_EQ(models.size(), 1 + User().OwnUnits().size());
    for (const UnitModel* model : models) EXPECT_EQ(model->Gun->GetNode().Name(), "Gun_Twin");
    Shot("survivor_tab_full");

    Tap(Tab, "AutoLvup");
    RunFor(1);
    Shot("survivor_all_levelled");
}

TEST_F(SurvivorScreensTest, LeavingTheTabPutsTheNewLeaderAndCostumesOnTheCar) {
    const auto box = AddBox(Saw, Gus);
    User().AddCostume(CaptainHead);
    OpenTab();
    // Card 2 opens Pip, who is made leader. The left arrow then leads to Gus, who is dressed in
    // the captain's head while he sits in the box.
    Tap(Tab, "Cells_Card_2");
    Tap(Info, "Leader");
    Tap(Info, "Left");
    Tap(Info, "AutoEquip");

    // Gus is still the one shown, and he is seated, so this press asks through a notice instead of
    // making him leader. Ok leaves the tab for the battle, which is when the models on the car
    // have to catch up.
    Tap(Info, "Leader");
    Tap(eUIType::Notice, "Ok");
    EXPECT_TRUE(User().IsLeaderUnit(Pip)) << "someone who is seated cannot lead";
    EXPECT_FALSE(IsOpen(Info));
    EXPECT_EQ(Screens().Get<UILobby>()->CurrentTab(), ePartsType::BATTLE);
    EXPECT_EQ(Car().Unit()->Model()->HeadObject->GetNode().Name(), "Head_Pip");
    EXPECT_EQ(box->BatchUnit->Model()->HeadObject->GetNode().Name(), "Head_Gus_Captain");
}

TEST_F(SurvivorScreensTest, ALevelUpShowsItsResultAndRefreshesThePage) {
    // One card is too few for the step from level 1, so the press must end in a toast without a
    // result.
    SetLevel(Gus, 1, 1);
    OpenInfo(Gus);
    Tap(Info, "Levelup");
    EXPECT_THAT(Toasts(), ElementsAre(Text("MESSAGE_11")));
    EXPECT_FALSE(IsOpen(Result));

    // Six cards pay for two levels at once, 2 for the first and 3 for the second. One is left
    // over, and level 3 asks for 4, which gives the \"1/4\" below.
    Unit(Gus)->StackCount = 6;
    Tap(Info, "Levelup");
    EXPECT_EQ(TextOf(Result, "Level/Before"), "1");
    EXPECT_EQ(TextOf(Result, "Level/After"), "3");
    EXPECT_EQ(TextOf(Result, "Attack/Before"), "8%");
    // Attack starts at 8% and gains 1.6% a level: 8 + 2 × 1.6 = 11.2.
    EXPECT_EQ(TextOf(Result, "Attack/After"), "11.2%");
    Shot("survivor_levelled");
    PressBack();
    EXPECT_TRUE(IsOpen(Result)) << "too soon for the back key";
    PressBack();
    EXPECT_FALSE(IsOpen(Result));

    EXPECT_EQ(TextOf(Info, "Cards"), "1/4");
    EXPECT_EQ(TextOf(Info, "Attack"), "Attack +11.2%");
    EXPECT_FALSE(IsShown(Info, "LeftClips_Worn_1/Closed"));
    EXPECT_TRUE(IsDim(Info, "Levelup"));
}

TEST_F(SurvivorScreensTest, ALevelUpAtTheHighestLevelIsRefused) {
    SetLevel(Gus, MaxLevel, 50);
    OpenInfo(Gus);
    EXPECT_TRUE(IsShown(Info, "Cards/Max"));
    Tap(Info, "Levelup");
    EXPECT_THAT(Toasts(), ElementsAre(Text("MESSAGE_06")));
    EXPECT_FALSE(IsOpen(Result));
    EXPECT_EQ(Unit(Gus)->StackCount, 50);
}

TEST_F(SurvivorScreensTest, ARefreshReplacesTheModelAndNoRecordKeepsWhatWasShown) {
    const auto box = AddBox(Saw);
    // The first pass refreshes popups that are still open, and the second opens them again after a
    // close. Both must arrive at the same survivor.
    for (const bool closesFirst : {false, true}) {
        OpenInfo(Gus);
        OpenInfo(Pip);
        if (closesFirst) Tap(Info, "Close");
        // No data is passed here, so the popup has to go by the survivor it was given last, and
        // must show one model and not those of Gus and Pip together.
        Open(Info);
        EXPECT_THAT(Heads(Info), ElementsAre("Head_Pip"));

        Open(Picker, SelectSurvivor::Data{.Box = box});
        Tap(Picker, "Crew_Face_3");
        if (closesFirst) Tap(Picker, "Close");
        Open(Picker);
        EXPECT_THAT(Heads(Picker), ElementsAre("Head_Mina"));
        Tap(Picker, "Close");
    }

    // The detail popup is held to the same rule: closed and opened again without data, it still
    // knows whose details it showed.
    Tap(Info, "Detail");
    Tap(Detail, "Close");
    Open(Detail);
    EXPECT_EQ(TextOf(Detail, "Title"), "Pip");
}

TEST_F(SurvivorScreensTest, TheArrowsWrapAndEachSurvivorKeepsAnOrderForEachList) {
    KeepOnly({Roxy, Gus, Pip});
    OpenInfo(Roxy);
    // Zero presses just read the caption, which is how the checks below look at an order without
    // changing it.
    const auto sortTo = [&](int presses) {
        for (int i = 0; i < presses; ++i) Tap(Info, "Sort");
        return TextOf(Info, "Sort/Caption");
    };
    EXPECT_EQ(sortTo(4), "Heads");
    Tap(Info, "Tabs/Clip");
    EXPECT_TRUE(IsShown(Info, "Nothing"));
    Shot("survivor_info_empty");
    // The clip list counts its own presses from its own start, untouched by the four made on the
    // costume list.
    EXPECT_EQ(sortTo(8), "Mid range");
    Open(Info);
    EXPECT_EQ(sortTo(0), "Mid range") << "a refresh keeps the order";

    // Roxy is the first of three, so going left wraps round to Pip, the last. His clip list still
    // stands at \"All\", which shows that the order belongs to the survivor and not to the popup.
    Tap(Info, "Left");
    EXPECT_THAT(Heads(Info), ElementsAre("Head_Pip"));
    EXPECT_EQ(sortTo(0), "All");
    Tap(Info, "Right");
    EXPECT_EQ(sortTo(0), "Mid range");
    // Back on Roxy's costumes, the order chosen before the clip tab was opened is still there.
    Tap(Info, "Costum");
    EXPECT_EQ(sortTo(0), "Heads");

    KeepOnly({Roxy});
    OpenInfo(Roxy);
    EXPECT_FALSE(IsShown(Info, "Arrows"));
}

TEST_F(SurvivorScreensTest, CostumesListByPartThenOwnershipThenLatestFirst) {
    OpenInfo(Gus);
    CostumScroll& list = *NodeOf(Info, "Costumes").Get<CostumScroll>();
    const auto firstIn = [&](int order) {
        // Sorting is called on the list itself, without the Sort button, so an order can be picked
        // directly by its number.
        list.Sort(order);
        return list.Items().front()->ID;
    };
    // Neither costume is owned yet, so the later one, with the higher id, leads.
    EXPECT_EQ(firstIn(0), CaptainBody);
    User().AddCostume(CaptainHead);
    EXPECT_EQ(firstIn(0), CaptainHead);
    // Here the part decides before ownership does: the body leads although the head is the one
    // that is owned.
    EXPECT_EQ(firstIn(2), CaptainBody);
    // An order rearranges the list and does not filter it, so both costumes remain.
    EXPECT_EQ(list.Items().size(), 2u);
    EXPECT_FALSE(User().IsNewCostum(CaptainHead));
}

TEST_F(SurvivorScreensTest, AutoEquipDressesAndArmsAndTheDetailsListCostumesApart) {
    SetLevel(Gus, MaxLevel);
    GiveEveryClip();
    User().AddCostume(CaptainHead);
    User().AddCostume(CaptainBody);
    OpenInfo(Gus);
    Tap(Info, "AutoEquip");
    EXPECT_THAT(Heads(Info), ElementsAre("Head_Gus_Captain"));
    // Level 20 gives 8% + 19 × 1.6% = 38.4%, and the costumes add 10%.
    EXPECT_EQ(TextOf(Info, "Attack"), "Attack +48.4%");
    EXPECT_TRUE(User().UserData->OwnClipDatas.back()->IsNew()) << "nobody has seen the clips yet";
    Shot("survivor_info_costumes");

    Tap(Info, "Tabs/Clip");
    Tap(Info, "Sort");
    Tap(Info, "Sort");
    Tap(Info, "AutoEquip");
    EXPECT_FALSE(User().IsEmptyClipSlot(Unit(Gus)->Table->GroupID));
    EXPECT_FALSE(User().UserData->OwnClipDatas.back()->IsNew());
    Shot("survivor_info_full");

    Tap(Info, "Detail");
    // The detail popup keeps the 10% from the costumes out of this figure and lists it among the
    // pieces instead.
    EXPECT_EQ(TextOf(Detail, "Attack"), "Attack +38.4%");
    EXPECT_THAT(TextOf(Detail, "Pieces_Piece_0"), testing::StartsWith("Attack +10%\n"));
    Shot("survivor_detail_full");
    Tap(Detail, "Close");

    Tap(Info, "Costum");
    // Everything that suits Gus is already on him, so a second press has nothing to change: it
    // says so in a toast and must not undress him.
    Tap(Info, "AutoEquip");
    EXPECT_THAT(Toasts(), ElementsAre(Text("MESSAGE_14")));
    EXPECT_EQ(Unit(Gus)->SelectPartHead, CaptainHead);
}

TEST_F(SurvivorScreensTest, ASurvivorSeatedInTheBossCarBecomesLeaderAtTheSecondPress) {
    // A reference into the record, so the check after the notice sees what the popup did to the
    // saved car itself.
    auto& bossCar = User().UserData->PlayerSaveBox[eSceneType::Boss];
    bossCar.push_back(std::make_shared<CarBoxInfo>(0, AddBox()->Table));
    bossCar.back()->BatchSurvivorTID = Gus;
    OpenInfo(Gus);

    // The first press and Ok only free Gus from the boss car, which empties it; Roxy still leads.
    // It takes the second press, now that he has no seat, to make him leader.
    Tap(Info, "Leader");
    Tap(eUIType::Notice, "Ok");
    EXPECT_TRUE(bossCar.empty());
    EXPECT_TRUE(User().IsLeaderUnit(Roxy));
    Tap(Info, "Leader");
    EXPECT_TRUE(User().IsLeaderUnit(Gus));
    EXPECT_TRUE(IsDim(Info, "Leader"));
}

TEST_F(SurvivorScreensTest, ThePickerProposesTheFreeSurvivorWithTheMostClipsForTheWeapon) {
    KeepOnly({Roxy, Gus, Pip, Mina, Bruno});
    const auto melee = GiveClip(MeleeClip, 3, 3);
    // Three copies go to three wearers. Gus is then seated in another box, Roxy leads and Pip
    // wears nothing, so Mina and Bruno are level and the earlier of the two is proposed.
    for (const int tid : {Gus, Mina, Bruno}) User().EquipClip(Unit(tid)->Table->GroupID, melee);
    AddBox(Saw, Gus);
    const auto box = AddBox(Saw);
    Play().SetOwnGoldValue(1000);
    Open(Picker, SelectSurvivor::Data{.Box = box});
    EXPECT_EQ(TextOf(Picker, "Name"), "Mina");
    EXPECT_TRUE(IsShown(Picker, "Crew_Face_3/Best"));
    Shot("survivor_picker");

    // The leader and the seated Gus can be looked at but not chosen. Select is tapped although it
    // is dimmed, and the box must keep 0, which stands for an empty seat.
    for (const auto* taken : {"Crew_Face_0", "Crew_Face_1"}) {
        Tap(Picker, taken);
        EXPECT_TRUE(IsDim(Picker, "Select"));
        Tap(Picker, "Select");
        EXPECT_EQ(box->BatchSurvivorTID, 0);
    }

    GiveClip(AnyClip, 2);
    Tap(Picker, "Crew_Face_2");
    Tap(Picker, "AutoEquip");
    EXPECT_TRUE(IsShown(Picker, "Clips_Clip_0/Worn"));
    // Five survivors are owned, so face 5 is the first locked one. Tapping it must leave Pip
    // chosen, and Select then seats him.
    Tap(Picker, "Crew_Face_5");
    Tap(Picker, "Select");
    EXPECT_EQ(box->BatchSurvivorTID, Pip) << "a locked face leaves the choice alone";
    EXPECT_FALSE(IsOpen(Picker));
}

}  // namespace
