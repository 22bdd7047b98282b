/*
 * Plants a settings file and its numbered backups in a temporary folder, lets a PreferenceStore
 * load or save there, and checks the values, the files on disk and the log. Backups are spaced by
 * age, so Save shifts the newest backup's time before it flushes. A store keeps its folder locked
 * while it lives, so tests that open a folder twice close the first store in an inner block,
 * unless the lock itself is what they try. Tests that expect a failure also take its message out
 * of the log watch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/TempFolder.h"
#include "platform/PreferenceStore.h"
#include "support/LogWatch.h"
#include "support/OddFiles.h"
#include "support/ScratchFileSystem.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferenceStoreTest : public testing::Test {
protected:
    /// Flushes `text` as if `sinceBackup` had passed since the newest backup was made.
    static void Save(PreferenceStore& store, std::string_view text, std::chrono::minutes sinceBackup) {
        // The first save has no backup to age, and setting the time of a missing file would throw.
        // With 11min the backup looks eleven minutes old; with -600min it lies ten hours in the
        // future, as after a clock was set back.
        if (fs::exists(store.BackupFile(1))) {
            fs::last_write_time(store.BackupFile(1), fs::file_time_type::clock::now() - sinceBackup);
        }
        store.SetString("save", text);
        // A failed ASSERT returns from this function alone, so the calling test goes on with its
        // next line.
        ASSERT_TRUE(store.Flush());
    }

    /// Everything below a folder but the lock, with its contents or kind.
    static std::map<std::string, std::string> FilesOf(const Path& root) {
        auto files = Survey(root);
        // Erases the lock of `root` itself. One in a subfolder is listed under its relative path,
        // such as "data/prefs.lock", and stays in the map.
        files.erase("prefs.lock");
        return files;
    }

    /// What the store of `root` stopped with, as a message for the player; it is opened in a copy of the process,
    /// which is given up when it hangs.
    static std::string RefusalOf(const Path& root) {
        // An exception cannot leave the copied process, so both outcomes come back as text. "(it
        // opened)" matches none of the refusals the tests look for.
        return InCopy([&] {
            try {
                const PreferenceStore store(root, "record");
                return std::string("(it opened)");
            } catch (const std::runtime_error& error) {
                return std::string(error.what());
            }
        });
    }

    /// Runs `check` as a user who may read only what the permissions allow, which the superuser is not.
    void AsPlainUser(const std::function<void()>& check) {
        if (geteuid() != 0) return check();
        std::error_code missing;
        // An earlier store may have left a lock file that belongs to the superuser and that the
        // plain user could not open. There may also be none, which the error code absorbs.
        fs::remove(folder.Root() / "prefs.lock", missing);
        fs::permissions(folder.Root(), fs::perms::all);
        // The user is changed in the child process of the death test, so the rest of the run keeps
        // its rights. The group goes first, because a process that has given up its user may no
        // longer change its group. Failed checks in the child show as exit code 1, and a failed
        // change of user as 2. What `check` changes in the fixture's memory is lost with the
        // child.
        EXPECT_EXIT(
            {
                if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0) std::_Exit(2);
                check();
                std::_Exit(testing::Test::HasFailure() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
    }

    /// Saves fail between `breakIt` and `mendIt`: the player is told once, what was saved stays, and the first save
    /// after the mend keeps everything.
    void ExpectFailingSaves(const Path& root, const std::function<void()>& breakIt,
                            const std::function<void()>& mendIt) {
        PreferenceStore store(root, "record");
        std::vector<std::error_code> raised;
        const Object listener;
        store.saveFailed.Add(listener, [&](std::error_code error) { raised.push_back(error); });
        store.SetString("record", "stage 1");
        ASSERT_TRUE(store.Flush());

        breakIt();
        // Taken after the break, because `breakIt` may itself change the folder, for instance by
        // putting a folder where the file was.
        const auto saved = FilesOf(root);
        for (const std::string_view text : {"stage 2", "stage 3"}) {
            store.SetString("record", text);
            EXPECT_FALSE(store.Flush()) << text;
        }
        // Two saves have failed by now, and the listener must have heard of the first alone.
        ASSERT_EQ(raised.size(), 1u) << "once until a save succeeds";
        EXPECT_EQ(store.SaveFailure(), raised[0]);
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("Cannot save"));
        EXPECT_EQ(FilesOf(root), saved);

        mendIt();
        // Changes another key, so "stage 3" reaches the file only if the store still holds what
        // the failed saves could not write.
        store.SetInt("options", 1);
        store.FlushInBackground();
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.SaveFailure());
        EXPECT_THAT(*ReadFile(store.File()), HasSubstr("stage 3"));

        // A success in between must make the store report again: the second break brings the count
        // from 1 to 2.
        breakIt();
        store.SetString("record", "stage 4");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(raised.size(), 2u) << "again after a save that succeeded";
        log.TakeOtherLines();
        // The caller may use the same root for another round, so it is left mended.
        mendIt();
    }

    // Declared before the folder and therefore destroyed after it.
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
        // No flush follows, so the key is gone in the next run only if closing the store writes
        // the change.
        store.DeleteKey("badge");
    }
    const PreferenceStore store(folder.Root());
    EXPECT_EQ(store.GetInt("level"), -3);
    EXPECT_EQ(store.GetString("name"), "한 \"quoted\"");
    EXPECT_FALSE(store.HasKey("badge"));
    // A key that holds the other type gives the caller's default and is not converted.
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_EQ(store.GetString("level", "none"), "none");
}

TEST_F(PreferenceStoreTest, WritesOnlyAfterAChange) {
    PreferenceStore store(folder.Root());
    store.SetInt("level", 1);
    store.Flush();
    // With the file gone, a write of any kind would show by bringing it back.
    fs::remove(store.File());

    // Setting the value a key already has and deleting a key that is absent both count as no
    // change.
    store.SetInt("level", 1);
    store.DeleteKey("absent");
    store.Flush();
    EXPECT_FALSE(fs::exists(store.File()));
}

TEST_F(PreferenceStoreTest, KeepsThreeBackupsTenMinutesApart) {
    PreferenceStore store(folder.Root());
    // The first save leaves the backup "a". Nine minutes are too few for another, so "too soon"
    // reaches the file but no backup.
    Save(store, "a", 0min);
    Save(store, "too soon", 9min);
    EXPECT_THAT(store.BackupStrings("save"), ElementsAre("a"));

    // Each save after eleven minutes adds a backup in front: b, a and then c, b, a. The last save
    // pushes "a" out of the three places.
    Save(store, "b", 11min);
    Save(store, "c", 11min);
    // The newest backup now lies in the future. It has to count as old, or no backup would be made
    // until the clock had caught up.
    Save(store, "after the clock was set back", -600min);
    EXPECT_THAT(store.BackupStrings("save"), ElementsAre("after the clock was set back", "c", "b"));
}

TEST_F(PreferenceStoreTest, SetsADamagedFileAsideAndLoadsTheNewestGoodBackup) {
    // In turn: an empty file, one that is cut off, valid JSON that is not an object (an array and
    // a text), and an object whose text is not valid UTF-8.
    const std::vector<std::string> damaged{"", "{\"save\":", "[]", "\"save\"", "{\"save\": \"\xff\"}"};
    for (size_t i = 0; i < damaged.size(); ++i) {
        folder.Write("prefs.backup1.json", "{\"save\": \"cut of");
        folder.Write("prefs.backup2.json", R"({"save": "good"})");
        folder.Write("prefs.backup3.json", R"({"save": "older"})");
        // The first backup is cut off, so the second is the newest good one. Its time is set so
        // that the age in the recovery can be checked against 12 minutes.
        fs::last_write_time(folder.Root() / "prefs.backup2.json", fs::file_time_type::clock::now() - 12min);
        folder.Write("prefs.json", damaged[i]);
        const PreferenceStore store(folder.Root());
        EXPECT_EQ(store.GetString("save"), "good") << damaged[i];
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("is damaged"));
        EXPECT_THAT(ReadFile(store.File()).value_or(""), HasSubstr("good"));

        // The damaged backup is set aside after it, when the first save backs up what was loaded.
        const Path kept = folder.Root() / fmt::format("prefs.damaged{}.json", 2 * i + 1);
        // Each round sets two files aside and the numbers go on from round to round: the file is
        // number 1 in the first round, 3 in the second and 5 in the third.
        EXPECT_EQ(ReadFile(kept), damaged[i]);
        ASSERT_TRUE(store.LastRecovery());
        EXPECT_EQ(store.LastRecovery()->cause, PreferenceStore::Recovery::Cause::Damaged);
        // Still the second place: the new backup takes that of the damaged first one, so the good
        // one need not move.
        EXPECT_EQ(store.LastRecovery()->backup, 2);
        EXPECT_NEAR(store.LastRecovery()->backupAge / 1.0min, 12, 0.5);
        EXPECT_EQ(store.LastRecovery()->kept, kept);
    }
}

TEST_F(PreferenceStoreTest, AnEntryOfAnotherTypeIsDroppedAndTheOthersAreKept) {
    folder.Write("prefs.backup1.json", R"({"record": "stage 4"})");
    // 4294967296 is 2 to the 32nd, an integer in JSON but too large for a 32-bit one, so "gold" is
    // dropped with the fractions, booleans, nulls, lists and objects.
    folder.Write("prefs.json", R"({"record": "stage 5", "Option_Fame": 0.5, "sound": true, "name": null,
                                   "gold": 4294967296, "level": -3, "list": [1], "box": {}})");
    PreferenceStore store(folder.Root(), "record");
    EXPECT_EQ(store.GetString("record"), "stage 5");
    EXPECT_EQ(store.GetInt("level"), -3);
    for (const std::string_view key : {"Option_Fame", "sound", "name", "gold", "list", "box"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    // The keys come in byte order, which puts the capital O of Option_Fame before the small
    // letters.
    EXPECT_EQ(log.TakeOtherLines(), store.File().string() +
                                        ": dropped Option_Fame, box, gold, list, name, sound, which are neither a text "
                                        "nor an integer\n");
    // Dropping entries is not a recovery: no backup is used and no copy of the file is set aside.
    EXPECT_FALSE(store.LastRecovery());
    EXPECT_FALSE(fs::exists(folder.Root() / "prefs.damaged1.json"));
}

TEST_F(PreferenceStoreTest, AFailedWriteLeavesTheOldFileAndIsRetried) {
    PreferenceStore store(folder.Root());
    Save(store, "old", 0min);

    const Path obstacle = folder.Root() / "prefs.json.tmp";
    // A folder under the temporary file's name makes the write fail before the old file is
    // touched.
    fs::create_directory(obstacle);
    store.SetString("save", "new");
    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(log.TakeOtherLines(), HasSubstr("Cannot save"));
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.TakeOtherLines(), "") << "a lasting failure is reported once, not every frame";
    EXPECT_THAT(*ReadFile(store.File()), HasSubstr("old"));

    fs::remove(obstacle);
    // No value was set since the failure, so the store must still count "new" as unsaved.
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(*ReadFile(store.File()), HasSubstr("new"));
}

TEST_F(PreferenceStoreTest, ASaveThatCannotBeWrittenIsToldOnceAndTheNextThatCanKeepsEverything) {
    const Path file = folder.Root() / "prefs.json";
    // The folder stays empty, which lets the mend take it away with a plain remove; that would
    // throw on a folder with something in it.
    const auto makeItAFolder = [&] {
        fs::remove(file);
        fs::create_directory(file);
    };
    ExpectFailingSaves(folder.Root(), makeItAFolder, [&] { fs::remove(file); });
}

TEST_F(PreferenceStoreTest, AFullOrReadOnlyDiskIsToldOnceAndTheNextSaveAfterItKeepsEverything) {
    const ScratchFileSystem disk(256 << 10);
    // Where the scratch file system cannot be mounted there is no disk to fill, so the test is
    // skipped with the reason.
    if (!disk.IsMounted()) GTEST_SKIP() << disk.Why();
    {
        SCOPED_TRACE("a full disk");
        ExpectFailingSaves(
            disk.Root(), [&] { disk.Fill(); }, [&] { disk.Free(); });
    }
    {
        SCOPED_TRACE("a read-only folder");
        ExpectFailingSaves(
            disk.Root(), [&] { disk.SetReadOnly(true); }, [&] { disk.SetReadOnly(false); });
    }
}

TEST_F(PreferenceStoreTest, AStoreThatLostItsRecordGoesOnFromTheNewestBackupThatHoldsIt) {
    const std::vector<std::optional<std::string>> lost{std::nullopt, "{}", R"({"language": 2})"};
    for (const auto& text : lost) {
        SCOPED_TRACE(text.value_or("missing"));
        // The newest backup reads well but has no record, so the store must pass it over for the
        // second. The backup made on loading then moves each one along: the second becomes the
        // third, and the old third with "stage 4" falls out.
        folder.Write("prefs.backup1.json", R"({"language": 1})");
        folder.Write("prefs.backup2.json", R"({"record": "stage 5", "language": 1})");
        folder.Write("prefs.backup3.json", R"({"record": "stage 4"})");
        // The store of the previous round has written this file, so it must go before the case of
        // a missing one.
        fs::remove(folder.Root() / "prefs.json");
        if (text) folder.Write("prefs.json", *text);

        const PreferenceStore store(folder.Root(), "record");
        EXPECT_EQ(store.GetString("record"), "stage 5");
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("continuing from " + store.BackupFile(2).string()));
        EXPECT_THAT(ReadFile(store.File()).value_or(""), HasSubstr("stage 5"));
        ASSERT_TRUE(store.LastRecovery());
        EXPECT_EQ(store.LastRecovery()->cause,
                  text ? PreferenceStore::Recovery::Cause::NoRecord : PreferenceStore::Recovery::Cause::Missing);
        // Which the load's own backup has moved along.
        EXPECT_EQ(store.LastRecovery()->backup, 3);
        // Nothing was damaged here, so no file was set aside and the path is empty.
        EXPECT_EQ(store.LastRecovery()->kept, Path());
    }
}

TEST_F(PreferenceStoreTest, SaysWhenNoBackupHasARecordAndNothingToANewPlayer) {
    {
        PreferenceStore store(folder.Root(), "record");
        EXPECT_FALSE(store.LastRecovery()) << "a new player";
        store.SetInt("language", 1);
        ASSERT_TRUE(store.Flush());
    }
    // The file has no record, but no backup has one either, so nothing counts as lost.
    EXPECT_FALSE(PreferenceStore(folder.Root(), "record").LastRecovery()) << "one who has only chosen a language";

    // The newest backup that reads holds no record either.
    int damaged = 0;
    // With "{" all three backups are damaged and nothing is loaded. With the language alone the
    // second backup is loaded, yet the record is still gone. Both must be told as a new start.
    for (const std::string_view middle : {"{", R"({"language": 1})"}) {
        SCOPED_TRACE(middle);
        folder.Write("prefs.json", "{\"record\": \"cut of");
        for (int number = 1; number <= PreferenceStore::BackupCount; ++number) {
            folder.Write(fmt::format("prefs.backup{}.json", number), number == 2 ? middle : "{");
        }
        const PreferenceStore store(folder.Root(), "record");
        EXPECT_FALSE(store.HasKey("record"));
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr(middle == "{" ? "no backup can be used" : "continuing from"));
        ASSERT_TRUE(store.LastRecovery());
        EXPECT_EQ(store.LastRecovery()->cause, PreferenceStore::Recovery::Cause::Damaged);
        EXPECT_EQ(store.LastRecovery()->backup, 0) << "the game starts anew";
        // The first round finds no backup to load and sets aside the file alone, so the file of
        // the second round gets number 2.
        EXPECT_EQ(store.LastRecovery()->kept, folder.Root() / fmt::format("prefs.damaged{}.json", ++damaged));
    }
}

TEST_F(PreferenceStoreTest, TheBackupThatTheGameWentOnFromIsNamedWhereverTheSavesMoveIt) {
    // Reads whatever file now stands at the number the recovery gives. A number that did not
    // follow a move would lead to another text.
    const auto namedText = [](const PreferenceStore& store) {
        return ReadFile(store.BackupFile(store.LastRecovery()->backup)).value_or("");
    };
    const std::string wentOnFrom = R"({"record": "stage 5"})";
    // Thirty minutes are more than the ten between backups, so the load makes a new one and this
    // one moves to the second place.
    fs::last_write_time(folder.Write("prefs.backup1.json", wentOnFrom), fs::file_time_type::clock::now() - 30min);
    folder.Write("prefs.json", "{\"record\": \"cut of");

    // The load writes the file, and since the newest backup is old, a backup of it.
    PreferenceStore store(folder.Root(), "record");
    log.TakeOtherLines();
    ASSERT_TRUE(store.LastRecovery());
    EXPECT_EQ(namedText(store), wentOnFrom);
    EXPECT_NEAR(store.LastRecovery()->backupAge / 1.0min, 30, 0.5);

    // An unreadable entry taken from a backup, and then a save that moves the backups along.
    ASSERT_TRUE(store.RecoverEntry("record", [](const std::string& text) { return text == "stage 5"; }));
    log.TakeOtherLines();
    // The number and the text are both noted before the save. Afterwards the number must have
    // grown by one while the text it leads to is the same.
    const int recovered = store.LastRecovery()->backup;
    const std::string recoveredText = namedText(store);
    Save(store, "later", 11min);
    EXPECT_EQ(store.LastRecovery()->backup, recovered + 1);
    EXPECT_EQ(namedText(store), recoveredText);
}

TEST_F(PreferenceStoreTest, AStoreWithoutTheRecordPushesNoBackupThatHoldsItOut) {
    PreferenceStore store(folder.Root(), "record");
    store.SetString("record", "stage 5");
    Save(store, "a", 0min);
    store.DeleteKey("record");
    // Four saves, each old enough for a backup, would fill the three places and push "stage 5" out
    // if backups without the record counted the same as those with it.
    for (const std::string_view text : {"b", "c", "d", "e"}) Save(store, text, 11min);
    EXPECT_THAT(store.BackupStrings("record"), ElementsAre("stage 5"));
}

TEST_F(PreferenceStoreTest, ADamagedBackupGivesItsPlaceBeforeAGoodOne) {
    for (const int damaged : {1, 2, 3}) {
        SCOPED_TRACE(damaged);
        for (int number = 1; number <= PreferenceStore::BackupCount; ++number) {
            // The good backups hold "stage 4", "stage 3" and "stage 2" for the numbers 1, 2 and 3.
            // With the second damaged, "stage 3" is never written.
            const Path backup = folder.Write(
                fmt::format("prefs.backup{}.json", number),
                number == damaged ? "{\"record\": \"cut of" : fmt::format(R"({{"record": "stage {}"}})", 5 - number));
            // The backups are one, two and three hours old, so even the newest is old enough for
            // the next save to make another.
            fs::last_write_time(backup, fs::file_time_type::clock::now() - std::chrono::hours(number));
        }
        folder.Write("prefs.json", R"({"record": "stage 5"})");
        {
            PreferenceStore store(folder.Root(), "record");
            store.SetString("record", "stage 6");
            ASSERT_TRUE(store.Flush());
            std::vector<std::string> kept{"stage 6", "stage 4", "stage 3", "stage 2"};
            // Takes out the stage that the damaged place would have held. With place 2 damaged,
            // "stage 3" goes and "stage 6", "stage 4" and "stage 2" must remain: no good backup
            // was pushed out.
            std::erase(kept, fmt::format("stage {}", 5 - damaged));
            EXPECT_EQ(store.BackupStrings("record"), kept);
            EXPECT_THAT(log.TakeOtherLines(), HasSubstr(store.BackupFile(damaged).string() + " is damaged"));
        }
        const Path aside = folder.Root() / "prefs.damaged1.json";
        EXPECT_EQ(ReadFile(aside), "{\"record\": \"cut of") << "it is kept aside";
        // Frees the number, so the next round's damaged backup is set aside under the same name.
        fs::remove(aside);
    }
}

TEST_F(PreferenceStoreTest, TheFirstSaveThatHoldsTheRecordLeavesABackupOfIt) {
    {
        PreferenceStore store(folder.Root(), "record");
        store.SetInt("language", 1);
        ASSERT_TRUE(store.Flush());
        // The save before it has just been made, so by age alone this one would get no backup.
        // Holding the record for the first time is what earns it one.
        store.SetString("record", "stage 1");
        ASSERT_TRUE(store.Flush());
        EXPECT_THAT(store.BackupStrings("record"), ElementsAre("stage 1"));
    }
    folder.Write("prefs.json", "{\"record\": \"cut of");
    EXPECT_EQ(PreferenceStore(folder.Root(), "record").GetString("record"), "stage 1");
    log.TakeOtherLines();
}

TEST_F(PreferenceStoreTest, ALinkedFileIsWrittenThroughTheLinkAndItsBackupsStayInTheDataFolder) {
    const Path data = folder.Root() / "data";
    const Path synced = folder.Write("synced/prefs.json", R"({"record": "stage 5"})");
    fs::create_directories(data);
    // A relative link is resolved from the folder it lies in, so this leads from data up to the
    // folder beside it.
    fs::create_symlink("../synced/prefs.json", data / "prefs.json");
    {
        PreferenceStore store(data, "record");
        EXPECT_EQ(store.GetString("record"), "stage 5");
        store.SetString("record", "stage 6");
        ASSERT_TRUE(store.Flush());
        EXPECT_TRUE(fs::is_symlink(store.File()));
        EXPECT_THAT(ReadFile(synced).value_or(""), HasSubstr("stage 6"));
        EXPECT_THAT(store.BackupStrings("record"), ElementsAre("stage 6"));
        EXPECT_FALSE(fs::is_symlink(store.BackupFile(1)));
    }
    // No temporary file, lock or backup may be left beside the link's target, which may lie in a
    // folder used by others.
    EXPECT_THAT(FilesOf(folder.Root() / "synced"), ElementsAre(testing::Key("prefs.json")));

    // A damaged file is kept as it was, not as a second link to what replaces it.
    folder.Write("synced/prefs.json", "{\"record\": \"cut of");
    EXPECT_EQ(PreferenceStore(data, "record").GetString("record"), "stage 6");
    EXPECT_TRUE(fs::is_symlink(data / "prefs.json"));
    EXPECT_THAT(ReadFile(synced).value_or(""), HasSubstr("stage 6"));
    EXPECT_FALSE(fs::is_symlink(data / "prefs.damaged1.json"));
    EXPECT_EQ(ReadFile(data / "prefs.damaged1.json"), "{\"record\": \"cut of");
    log.TakeOtherLines();
}

TEST_F(PreferenceStoreTest, AFileThatIsThereButCannotBeReadStopsTheStoreAndChangesNothing) {
    folder.Write("prefs.backup1.json", R"({"record": "stage 4"})");
    const Path file = folder.Root() / "prefs.json";
    // Compares the folder before and after the refused start. The matcher runs the lambda itself
    // and expects it to throw with the file's path and the reason in one message.
    const auto expectRefused = [&](std::string_view reason) {
        const auto files = FilesOf(folder.Root());
        EXPECT_THAT(
            [&] { PreferenceStore store(folder.Root(), "record"); },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("{}: {}", file.string(), reason))));
        EXPECT_EQ(FilesOf(folder.Root()), files);
    };

    fs::create_directory(file);
    expectRefused("it is a folder, not a file. Move it away, or put a file in its place.");
    fs::remove(file);

    // The drive that the link leads to may not be mounted yet.
    for (const Path& nowhere : {folder.Root() / "unmounted/prefs.json", folder.Root() / "prefs.gone.json"}) {
        fs::create_symlink(nowhere, file);
        expectRefused(fmt::format("it links to {}, which is not there", nowhere.string()));
        fs::remove(file);
    }

    folder.Write("prefs.json", R"({"record": "stage 5"})");
    // The file is there but may not be read, which must not be taken for a missing or damaged one:
    // either would let a backup replace it.
    fs::permissions(file, fs::perms::none);
    AsPlainUser([&] { expectRefused("Permission denied"); });
}

TEST_F(PreferenceStoreTest, ABackupThatCannotBeReadStopsAStoreWithoutTheRecordAndChangesNothing) {
    // The newest backup may hold a newer record than the one below it.
    folder.Write("prefs.backup2.json", R"({"record": "stage 4"})");
    const Path backup = folder.Write("prefs.backup1.json", R"({"record": "stage 5"})");
    fs::permissions(backup, fs::perms::none);
    AsPlainUser([&] {
        // A missing file, one without the record and a damaged one each make the store turn to its
        // backups, where it must stop at the first and not go on to the older "stage 4".
        const std::vector<std::optional<std::string>> stores{std::nullopt, "{}", "{\"record\": \"cut of"};
        for (const auto& text : stores) {
            SCOPED_TRACE(text.value_or("missing"));
            fs::remove(folder.Root() / "prefs.json");
            if (text) folder.Write("prefs.json", *text);
            const auto files = FilesOf(folder.Root());
            EXPECT_THAT([&] { PreferenceStore store(folder.Root(), "record"); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(backup.string() + ": Permission denied")));
            EXPECT_EQ(FilesOf(folder.Root()), files);
        }

        folder.Write("prefs.json", R"({"record": "stage 5"})");
        // The unreadable backup is still in place, but the file holds the record, so the store
        // opens.
        EXPECT_EQ(PreferenceStore(folder.Root(), "record").GetString("record"), "stage 5") << "which needs no backup";
    });
}

// A named pipe would hold the game up for ever, a device could be read without end or replaced by the save, and a
// folder, a socket or a link that leads nowhere cannot be read: none is a saved game, nor what is left of one.
TEST_F(PreferenceStoreTest, WhatIsNotAFileStopsTheStoreBeforeItIsOpenedAndChangesNothing) {
    const Path data = folder.Root() / "data";
    const Path nodes = folder.Root() / "nodes";
    fs::create_directories(nodes);
    std::vector<std::string> skipped;
    // The file holds the record, so a backup stops the store for what it is, not because the store needs it. The lock
    // is opened first of all.
    for (const std::string_view place : {"prefs.json", "prefs.backup2.json", "prefs.lock"}) {
        for (const OddFile& odd : OddFile::All()) {
            SCOPED_TRACE(fmt::format("{} as {}", odd.name, place));
            // The data folder is built anew for each kind and place, while the nodes folder beside
            // it is kept for what the links and devices need.
            fs::remove_all(data);
            folder.Write("data/prefs.json", R"({"record": "stage 5"})");
            folder.Write("data/prefs.backup1.json", R"({"record": "stage 5"})");
            folder.Write("data/prefs.backup3.json", R"({"record": "stage 3"})");
            // Makes room for the odd file. No store has opened this folder yet, so for the lock
            // there is nothing to remove, which is no error.
            fs::remove(data / place);
            if (const std::string why = odd.make(data / place, nodes); !why.empty()) {
                skipped.push_back(fmt::format("{}: {}", odd.name, why));
                continue;
            }
            // Taken of the whole root, so a change to what a link leads to would show as well as
            // one in the data folder.
            const auto before = FilesOf(folder.Root());
            const std::string refusal = RefusalOf(data);
            // The words are a pattern that may name the nodes folder, so they are filled in at run
            // time.
            const std::string words = fmt::format(fmt::runtime(odd.words), nodes.string());
            EXPECT_THAT(refusal, HasSubstr(fmt::format("Cannot read {}: {}", (data / place).string(), words)));
            EXPECT_THAT(refusal,
                        HasSubstr(words.starts_with("it links") ? ". Point the link at a file, or remove it."
                                                                : ". Move it away, or put a file in its place."));
            auto after = FilesOf(folder.Root());
            // The lock is taken before the files are looked at, as for any that cannot be read.
            if (place != "prefs.lock") after.erase("data/prefs.lock");
            EXPECT_EQ(after, before);
        }
    }

    // A backup that leads nowhere may be on a drive that is not mounted yet, as the file may.
    fs::remove(data / "prefs.lock");  // the last of the odd kinds tried above
    fs::remove(data / "prefs.backup2.json");
    fs::create_symlink(folder.Root() / "unmounted/prefs.json", data / "prefs.backup2.json");
    EXPECT_THAT(RefusalOf(data), HasSubstr(fmt::format("Cannot read {}: it links to {}, which is not there",
                                                       (data / "prefs.backup2.json").string(),
                                                       (folder.Root() / "unmounted/prefs.json").string())));
    // Skipped at the end, so the kinds that could be made have all been tried first.
    if (!skipped.empty()) GTEST_SKIP() << "not tried: " << fmt::format("{}", fmt::join(skipped, "; "));
}

// What the file or its link turns into while the game runs is neither written through nor replaced.
TEST_F(PreferenceStoreTest, ASaveFailsOverWhatIsNotAFileAndLeavesIt) {
    const Path nodes = folder.Root() / "nodes";
    fs::create_directories(nodes);
    const Path file = folder.Root() / "prefs.json";
    std::vector<std::string> skipped;
    for (const OddFile& odd : OddFile::All()) {
        if (odd.words.find("/dev/") != std::string_view::npos) continue;  // a fault must not reach the system's
        SCOPED_TRACE(odd.name);
        std::string why;
        const auto breakIt = [&] {
            fs::remove_all(file);
            why = odd.make(file, nodes);
        };
        // A trial run that shows whether this kind can be made here. ExpectFailingSaves could not
        // tell, and would expect a failure that never comes.
        breakIt();
        fs::remove_all(file);
        if (!why.empty()) {
            skipped.push_back(fmt::format("{}: {}", odd.name, why));
            continue;
        }
        ExpectFailingSaves(folder.Root(), breakIt, [&] { fs::remove_all(file); });
        // Closing the store may have written the file again after the last mend, so the place is
        // cleared for the next kind.
        fs::remove_all(file);
    }
    if (!skipped.empty()) GTEST_SKIP() << "not tried: " << fmt::format("{}", fmt::join(skipped, "; "));
}

TEST_F(PreferenceStoreTest, TheBackupsAreNotMovedOverWhatIsNotAFile) {
    const Path nodes = folder.Root() / "nodes";
    fs::create_directories(nodes);
    std::vector<std::string> skipped;
    for (const OddFile& odd : OddFile::All()) {
        // A link is replaced as a link, which leaves what it names as it was.
        if (odd.words.starts_with("it links")) continue;
        SCOPED_TRACE(odd.name);
        for (const auto& entry : fs::directory_iterator(folder.Root())) {
            if (entry.path() != nodes) fs::remove_all(entry.path());
        }
        PreferenceStore store(folder.Root(), "record");
        store.SetString("record", "stage 1");
        ASSERT_TRUE(store.Flush());
        // The newest backup counts as eleven minutes old, so this save makes a new one and moves
        // that of the first save to the second place.
        Save(store, "a", 11min);
        // The next save would move the second backup along to the third, and the first over the second.
        const Path second = store.BackupFile(2);
        fs::remove(second);
        if (const std::string why = odd.make(second, nodes); !why.empty()) {
            skipped.push_back(fmt::format("{}: {}", odd.name, why));
            continue;
        }
        const auto before = FilesOf(folder.Root());
        Save(store, "b", 11min);
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr(fmt::format("Cannot back up to {}", second.string())));
        auto after = FilesOf(folder.Root());
        EXPECT_THAT(after["prefs.json"], HasSubstr("\"b\"")) << "the save itself is made";
        // The saved file is the one difference allowed. With its old text put back, the rest must
        // match, which shows that the first backup has not moved either.
        after["prefs.json"] = before.at("prefs.json");
        EXPECT_EQ(after, before);
    }
    if (!skipped.empty()) GTEST_SKIP() << "not tried: " << fmt::format("{}", fmt::join(skipped, "; "));
}

TEST_F(PreferenceStoreTest, WritesInTheBackgroundAtMostOneWriteBehindAndLosesNothingOnClosing) {
    {
        PreferenceStore store(folder.Root());
        for (const std::string_view text : {"a", "b", "c"}) {
            store.SetString("save", text);
            store.FlushInBackground();
        }
        // After three calls at most one write may be outstanding, so the file holds "b" or already
        // "c". An "a" would mean that the store was two behind.
        EXPECT_THAT(ReadFile(store.File()).value_or(""), testing::ContainsRegex("\"[bc]\""));

        // A failure shows at the next call, which tries again.
        const Path obstacle = folder.Root() / "prefs.json.tmp";
        // Waits for the last write, so the folder put in the way cannot make "c" fail instead of
        // "d".
        store.Flush();
        fs::create_directory(obstacle);
        store.SetString("save", "d");
        store.FlushInBackground();
        EXPECT_FALSE(store.Flush());
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("Cannot save"));
        fs::remove(obstacle);
        // The way is clear again, and "d" is still waiting to be written. The last call leaves "e"
        // to the background, and closing the store has to finish it.
        store.FlushInBackground();
        store.SetString("save", "e");
        store.FlushInBackground();
    }
    EXPECT_EQ(PreferenceStore(folder.Root()).GetString("save"), "e");
}

TEST_F(PreferenceStoreTest, AFolderDeletedUnderTheGameIsMadeAgainAndStaysLocked) {
    const Path data = folder.Root() / "data";
    PreferenceStore store(data, "record");
    store.SetString("record", "stage 5");
    ASSERT_TRUE(store.Flush());

    // The lock file goes with the folder, so the next save must make and lock it again, or a
    // second instance could open it.
    fs::remove_all(data);
    store.SetString("record", "stage 6");
    store.FlushInBackground();
    ASSERT_TRUE(store.Flush());
    EXPECT_THAT(ReadFile(store.File()).value_or(""), HasSubstr("stage 6"));
    EXPECT_THAT(store.BackupStrings("record"), ElementsAre("stage 6")) << "the backups went with the folder";
    EXPECT_THAT(log.TakeOtherLines(), HasSubstr("locked again"));
    EXPECT_THAT([&] { PreferenceStore second(data); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));

    // Another instance that starts before the folder is made again has it; this one's saves wait until it has gone.
    fs::remove_all(data);
    {
        // Nothing has been saved since the folder went, so this instance makes it and takes the
        // lock that the first one has lost.
        PreferenceStore second(data, "record");
        second.SetString("record", "stage 1");
        ASSERT_TRUE(second.Flush());
        store.SetString("record", "stage 7");
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.SaveFailure(), PreferenceStore::InUse());
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("Cannot save " + store.File().string() + ": another instance"));
        EXPECT_THAT(ReadFile(store.File()).value_or(""), HasSubstr("stage 1"));
    }
    // No value is set again: "stage 7" was kept through the failed save and is written once the
    // other instance has let go of the lock.
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(ReadFile(store.File()).value_or(""), HasSubstr("stage 7"));
    EXPECT_THAT([&] { PreferenceStore third(data); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    log.TakeOtherLines();
}

TEST_F(PreferenceStoreTest, RefusesASecondInstanceOnTheSameFolder) {
    const PreferenceStore first(folder.Root());
    EXPECT_THAT([&] { PreferenceStore second(folder.Root()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The store that was refused must not have taken the first one's place as the one that Get
    // returns.
    EXPECT_EQ(&PreferenceStore::Get(), &first);
}

}  // namespace
