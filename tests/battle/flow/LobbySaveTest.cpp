// The lobby stores the record by itself, so a game that ends there without a word loses no more than a second or two.

#include <atomic>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "battle/flow/FlowFixture.h"
#include "platform/PreferenceStore.h"
#include "player/Lookup.h"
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
    void* const memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Shared& shared = *new (memory) Shared{false, 0};

    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        alarm(60);
        [&]() noexcept {
            StartGame();
            AwaitLobby();
            Shop();
            RunFor(3);
            shared.gold = Play().OwnGoldValue();
            shared.isDone = true;
            for (;;) RunFrames();
        }();
    }
    while (!shared.isDone) {
        ASSERT_EQ(waitpid(player, nullptr, WNOHANG), 0) << "the game ended by itself";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Enough for the thread that writes the file, which takes a few milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);

    StartGame();
    AwaitLobby();
    EXPECT_EQ(Boxes().size(), 1);
    EXPECT_EQ(User().UserData->GachaCount_01[RowOf<GachaTableData>(SupplyCrate)->GroupID], 1);
    EXPECT_EQ(User().OwnClipDatas().size(), 1);
    EXPECT_NE(shared.gold, StartGold);
    EXPECT_EQ(Play().OwnGoldValue(), shared.gold);
    munmap(memory, sizeof(Shared));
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
