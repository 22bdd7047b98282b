// The lobby stores the record by itself, so a game that ends there without a word loses no more than a second or two.

#include <atomic>

#include "battle/flow/FlowFixture.h"
#include "platform/PreferenceStore.h"
#include "player/Lookup.h"
#include "support/KilledCopy.h"
#include "tables/rows/ClipTables.h"

namespace {

constexpr int SupplyCrate = 3001;  // a gacha of the shop, for crystals

/// What the stored record is made of, as the store now holds it.
std::string StoredText() {
    return PreferenceStore::Get().GetString(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData));
}

class LobbySaveTest : public FlowFixture {
protected:
    /// A box bought, a gacha drawn and the coins of a gate collected.
    static void Shop() {
        Play().OnAddBox();
        User().AddCostValue(eCostType::CRYSTAL, 30);
        ASSERT_TRUE(User().OnBuyGachaItem(false, RowOf<GachaTableData>(SupplyCrate)));
        Play().AddGetGoldByUI(600, {}, 10);
    }
};

TEST_F(LobbySaveTest, WhatWasDoneInTheLobbyOutlivesAKillSecondsLater) {
    EndGame();
    struct Shared {
        std::atomic<bool> isDone;
        float gold;
    };
    SharedWithCopy<Shared> shared;
    const auto play = [&] {
        StartGame();
        AwaitLobby();
        Shop();
        RunFor(3);
        shared->gold = Play().OwnGoldValue();
        shared->isDone = true;
        for (;;) RunFrames();
    };
    // Enough for the thread that writes the file, which takes a few milliseconds.
    ASSERT_NO_FATAL_FAILURE(KillOnceReady(
        play, [&] { return shared->isDone.load(); }, std::chrono::milliseconds(200)));

    StartGame();
    AwaitLobby();
    EXPECT_EQ(Boxes().size(), 1);
    EXPECT_EQ(User().UserData->GachaCount_01[RowOf<GachaTableData>(SupplyCrate)->GroupID], 1);
    EXPECT_EQ(User().OwnClipDatas().size(), 1);
    EXPECT_NE(shared->gold, StartGold);
    EXPECT_EQ(Play().OwnGoldValue(), shared->gold);
}

TEST_F(LobbySaveTest, OnlyAChangeIsStoredAndOnlyInTheLobby) {
    RunFor(2);  // the fixture's gold
    std::string stored = StoredText();
    log.TakeOtherLines();

    RunFor(120);
    EXPECT_TRUE(StoredText() == stored) << "an idle lobby wrote";

    Shop();
    RunFor(2);
    EXPECT_TRUE(StoredText() != stored);
    EXPECT_EQ(StoredRecord()->OwnClipDatas.size(), 1);
    EXPECT_FALSE(Showed("QuitStage")) << "the quit's analytics were sent";

    // A battle keeps to its own save points.
    Play().OnStartGame();
    EXPECT_TRUE(Showed("QuitStage"));
    stored = StoredText();
    User().AddCostValue(eCostType::GEAR, 1);
    RunFor(5);
    EXPECT_TRUE(StoredText() == stored) << "the battle wrote";
}

}  // namespace
