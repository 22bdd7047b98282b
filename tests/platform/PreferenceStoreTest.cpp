#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/TempFolder.h"
#include "platform/PreferenceStore.h"
#include "support/LogWatch.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public testing::Test {
protected:
    /// Flushes `text` as if `sinceBackup` had passed since the newest backup was made.
    static void Save(PreferenceStore& store, std::string_view text, std::chrono::minutes sinceBackup) {
        if (fs::exists(store.BackupFile(1))) {
            fs::last_write_time(store.BackupFile(1), fs::file_time_type::clock::now() - sinceBackup);
        }
        store.SetString("save", text);
        ASSERT_TRUE(store.Flush());
    }

    LogWatch log;
    TempFolder folder;
};

TEST_F(PreferenceStoreTest, KeepsTextsAndIntegersAcrossRuns) {
    {
        PreferenceStore store(folder.Root());
        store.SetInt("level", -3);
        store.SetString("name", "한 \"quoted\"");
        store.SetInt("badge", 1);
        store.Flush();
        store.DeleteKey("badge");
    }
    const PreferenceStore store(folder.Root());
    EXPECT_EQ(store.GetInt("level"), -3);
    EXPECT_EQ(store.GetString("name"), "한 \"quoted\"");
    EXPECT_FALSE(store.HasKey("badge"));
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_EQ(store.GetString("level", "none"), "none");
}

TEST_F(PreferenceStoreTest, WritesOnlyAfterAChange) {
    PreferenceStore store(folder.Root());
    store.SetInt("level", 1);
    store.Flush();
    fs::remove(store.File());

    store.SetInt("level", 1);
    store.DeleteKey("absent");
    store.Flush();
    EXPECT_FALSE(fs::exists(store.File()));
}

TEST_F(PreferenceStoreTest, KeepsThreeBackupsTenMinutesApart) {
    PreferenceStore store(folder.Root());
    Save(store, "a", 0min);
    Save(store, "too soon", 9min);
    EXPECT_THAT(store.BackupStrings("save"), ElementsAre("a"));

    Save(store, "b", 11min);
    Save(store, "c", 11min);
    Save(store, "after the clock was set back", -600min);
    EXPECT_THAT(store.BackupStrings("save"), ElementsAre("after the clock was set back", "c", "b"));
}

TEST_F(PreferenceStoreTest, SetsADamagedFileAsideAndLoadsTheNewestGoodBackup) {
    folder.Write("prefs.backup1.json", "{\"save\": \"cut of");
    folder.Write("prefs.backup2.json", R"({"save": "good"})");
    folder.Write("prefs.backup3.json", R"({"save": "older"})");

    const std::vector<std::string> damaged{"", "{\"save\":", "[]", R"({"save": {}})", R"({"n": 4294967296})"};
    for (const std::string& text : damaged) {
        folder.Write("prefs.json", text);
        const PreferenceStore store(folder.Root());
        EXPECT_EQ(store.GetString("save"), "good") << text;
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("is damaged"));
        EXPECT_THAT(ReadFile(store.File()).value_or(""), HasSubstr("good"));
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadFile(folder.Root() / fmt::format("prefs.damaged{}.json", i + 1)), damaged[i]);
    }
}

TEST_F(PreferenceStoreTest, AFailedWriteLeavesTheOldFileAndIsRetried) {
    PreferenceStore store(folder.Root());
    Save(store, "old", 0min);

    const Path obstacle = folder.Root() / "prefs.json.tmp";
    fs::create_directory(obstacle);
    store.SetString("save", "new");
    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(log.TakeOtherLines(), HasSubstr("Cannot save"));
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.TakeOtherLines(), "") << "a lasting failure is reported once, not every frame";
    EXPECT_THAT(*ReadFile(store.File()), HasSubstr("old"));

    fs::remove(obstacle);
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(*ReadFile(store.File()), HasSubstr("new"));
}

TEST_F(PreferenceStoreTest, WritesInTheBackgroundAtMostOneWriteBehindAndLosesNothingOnClosing) {
    {
        PreferenceStore store(folder.Root());
        for (const std::string_view text : {"a", "b", "c"}) {
            store.SetString("save", text);
            store.FlushInBackground();
        }
        EXPECT_THAT(ReadFile(store.File()).value_or(""), testing::ContainsRegex("\"[bc]\""));

        // A failure shows at the next call, which tries again.
        const Path obstacle = folder.Root() / "prefs.json.tmp";
        store.Flush();
        fs::create_directory(obstacle);
        store.SetString("save", "d");
        store.FlushInBackground();
        EXPECT_FALSE(store.Flush());
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("Cannot save"));
        fs::remove(obstacle);
        store.FlushInBackground();
        store.SetString("save", "e");
        store.FlushInBackground();
    }
    EXPECT_EQ(PreferenceStore(folder.Root()).GetString("save"), "e");
}

TEST_F(PreferenceStoreTest, RefusesASecondInstanceOnTheSameFolder) {
    const PreferenceStore first(folder.Root());
    EXPECT_THAT([&] { PreferenceStore second(folder.Root()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_EQ(&PreferenceStore::Get(), &first);
}

}  // namespace
