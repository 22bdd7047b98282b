/*
 * Checks the popup that tells a player that progress could not be saved. Real failures come from
 * putting a folder where the store wants to write a file; other reasons are raised directly as
 * events with their error code. The notice appears once per run of failures, and a successful save
 * makes it ready to appear again.
 */
#include "framework/options/OptionValues.h"
#include "framework/scenes/SceneLoadManager.h"
#include "platform/PreferenceStore.h"
#include "support/ScreenFixture.h"
#include "tables/TableManager.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

constexpr eUIType Notice = eUIType::Notice;

using SaveFailureNoticeTest = ScreenFixture;

TEST_F(SaveFailureNoticeTest, TellsThePlayerOnceUntilASaveSucceedsAgain) {
    PreferenceStore& store = PreferenceStore::Get();
    const Path file = store.File();
    int level = 0;
    // Changing the volume gives the store something new to write, Flush writes it at once, and
    // Settle lets a notice open before the test looks.
    const auto save = [&] {
        OptionValues::SetSFXSound(++level);
        store.Flush();
        Settle();
    };
    // A file cannot be written over a folder, so saving fails until the folder is removed. The
    // call to remove also takes away an empty folder.
    const auto makeItAFolder = [&] {
        fs::remove(file);
        fs::create_directory(file);
    };

    makeItAFolder();
    save();
    ASSERT_TRUE(IsOpen(Notice));
    Shot("save-failed");
    // This error has no text of its own in the tables, so the system's message stands in the
    // notice.
    const std::string reason = std::make_error_code(std::errc::is_a_directory).message();
    EXPECT_EQ(TextOf(Notice, "Desc"),
              TableManager::Instance().GetString("MESSAGE_SAVE_FAILED", data.Root().string(), reason));
    Tap(Notice, "Ok");
    save();
    EXPECT_FALSE(IsOpen(Notice)) << "once";

    // With the path free again the next save succeeds, silently, and ends the run of failures.
    fs::remove(file);
    save();
    EXPECT_FALSE(IsOpen(Notice));
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr(fmt::format("{}", level)));

    makeItAFolder();
    save();
    EXPECT_TRUE(IsOpen(Notice)) << "again after a save that succeeded";
    Tap(Notice, "Ok");
    // Frees the path, so that a save after the test's last step does not fail on the folder.
    fs::remove(file);
    log.TakeOtherLines();
}

TEST_F(SaveFailureNoticeTest, SaysWhyInThePlayersLanguage) {
    OptionValues::SetLang(OptionValues::GetGlobalLangNum(SystemLanguage::German));
    StartScreens();
    // These errors have their own translated reason, unlike the folder error above.
    for (const auto& [error, key] :
         {std::pair(std::make_error_code(std::errc::no_space_on_device), "MESSAGE_SAVE_FULL"),
          {std::make_error_code(std::errc::read_only_file_system), "MESSAGE_SAVE_DENIED"},
          {PreferenceStore::InUse(), "MESSAGE_SAVE_IN_USE"}}) {
        // Raised without touching the disk, so the store itself has not failed and the notice
        // depends on the event alone.
        PreferenceStore::Get().saveFailed.Raise(error);
        Settle();
        Shot(fmt::format("save-failed-{}", key));
        EXPECT_THAT(TextOf(Notice, "Desc"),
                    AllOf(HasSubstr("Der Fortschritt"), HasSubstr(data.Root().string()), HasSubstr(Text(key))));
        Tap(Notice, "Ok");
    }
}

/// A player who has been here before.
class SaveFailureAtStartTest : public ScreenFixture {
protected:
    // Without the inherited set-up, the broken folder can be prepared before the game starts.
    void SetUp() override {}
};

TEST_F(SaveFailureAtStartTest, AFailureBeforeTheScreensIsToldInTheLobby) {
    StartInStage();
    EndGame();
    // The store goes on from the backup and cannot write it back; the entry scene then changes to the stage.
    fs::rename(data.Root() / "prefs.json", data.Root() / "prefs.backup1.json");
    // An empty object is valid JSON, and yet the second notice below expects the game to go on
    // from the backup.
    data.Write("prefs.json", "{}");
    // The store writes to this temporary name first, so a folder there blocks saving while
    // prefs.json and its backup stay readable.
    fs::create_directory(data.Root() / "prefs.json.tmp");
    StartGame();
    RunUntil([] {
        const SceneLoadManager& scenes = SceneLoadManager::Instance();
        return scenes.CurSceneType == eSceneType::Stage && !scenes.IsChangeScene;
    });
    Settle();
    ASSERT_TRUE(IsOpen(Notice));
    // The failure is told first; the recovery from the backup waits until this popup is closed.
    EXPECT_THAT(TextOf(Notice, "Desc"), HasSubstr(data.Root().string()));
    Tap(Notice, "Ok");
    ASSERT_TRUE(IsOpen(Notice)) << "the one notice popup tells one thing after the other";
    EXPECT_THAT(TextOf(Notice, "Desc"), HasSubstr("prefs.backup1.json"));
    Tap(Notice, "Ok");
    EXPECT_FALSE(IsOpen(Notice));
    fs::remove(data.Root() / "prefs.json.tmp");
    log.TakeOtherLines();
}

}  // namespace
