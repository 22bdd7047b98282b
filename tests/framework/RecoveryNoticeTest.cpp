/*
 * Plays a returning player's start with a damaged, missing or unreadable save and checks the popup
 * that explains it. A test first plays through to get real save files, ends the game, changes the
 * files on disk and starts again into the lobby. Between these steps the order matters: files are
 * changed while no game runs, and the language is set before the game ends so that the save
 * carries it.
 */
#include "battle/flow/PlayManager.h"
#include "framework/options/OptionValues.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "framework/storage/RecoveryNotice.h"
#include "platform/PreferenceStore.h"
#include "support/ScreenFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;

constexpr eUIType Notice = eUIType::Notice;

/// A player who has been here before, whose save is then damaged.
class RecoveryNoticeTest : public ScreenFixture {
protected:
    // Leaves out the inherited set-up, because the tests have to prepare the save folder before a
    // game starts.
    void SetUp() override {}

    void StartInLobby() {
        StartGame();
        // IsLoad is asked first, so that Instance is not used before there is a manager. The scene
        // change has to be over as well.
        const auto isInLobby = [] {
            return PlayManager::IsLoad() && PlayManager::Instance().IsLobby() &&
                   !SceneLoadManager::Instance().IsChangeScene;
        };
        RunUntil(isInLobby);
        Settle();
    }
};

TEST_F(RecoveryNoticeTest, SaysInTheLobbyWhichBackupTheGameWentOnFromAndWhereTheDamagedFileIs) {
    StartInStage();
    StartInLobby();
    EXPECT_FALSE(IsOpen(Notice)) << "a player who has lost nothing";

    // For a language, the first text names the backup and its age, the second introduces the path
    // of the damaged file.
    const std::pair<SystemLanguage, std::vector<std::string>> languages[] = {
        {SystemLanguage::English, {"prefs.backup2.json, saved 12 minutes ago", "The damaged file is kept as"}},
        {SystemLanguage::Japanese, {"12分前に保存された prefs.backup2.json から続けます", "破損したファイルは"}},
    };
    int damaged = 0;
    for (const auto& [language, words] : languages) {
        SCOPED_TRACE(words[0]);
        // Stored before EndGame, so the copy made below has the language and the notice can come
        // up in it.
        OptionValues::SetLang(OptionValues::GetGlobalLangNum(language));
        EndGame();
        const Path backup = data.Root() / "prefs.backup1.json";
        fs::copy_file(data.Root() / "prefs.json", backup, fs::copy_options::overwrite_existing);
        // The extra 10 s put the age clearly past 12 minutes and still leave 50 s for the start
        // before it would reach 13.
        fs::last_write_time(backup, fs::file_time_type::clock::now() - 12min - 10s);
        // JSON cut off inside a key, as an interrupted write might leave it.
        data.Write("prefs.json", "{\"cut of");

        StartInLobby();
        ASSERT_TRUE(IsOpen(Notice));
        Shot(fmt::format("recovered-{}", damaged));
        // The increment comes after the screenshot's name was built, so the first round has
        // recovered-0 and prefs.damaged1.json. The second round finds that file still there and
        // expects number 2.
        const Path kept = data.Root() / fmt::format("prefs.damaged{}.json", ++damaged);
        EXPECT_THAT(TextOf(Notice, "Desc"), AllOf(HasSubstr(words[0]), HasSubstr(words[1]), HasSubstr(kept.string())));
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("continuing from " + backup.string()));
        // The load's save backed up what it went on from, which moved that backup along.
        EXPECT_NEAR((fs::file_time_type::clock::now() - fs::last_write_time(data.Root() / "prefs.backup2.json")) / 1min,
                    12, 1);
        Tap(Notice, "Ok");
        EXPECT_FALSE(IsOpen(Notice));
    }
}

TEST_F(RecoveryNoticeTest, SaysThatTheSaveWasMissingWhereItWas) {
    StartInStage();
    // The text fromBackup is expected when a backup is found, anew when there is none to use.
    const struct {
        SystemLanguage language;
        std::string fromBackup, anew;
    } languages[] = {
        {SystemLanguage::English, "Your save was missing, so the game went on from prefs.backup1.json",
         "Your save was missing and no backup could be used"},
        {SystemLanguage::Japanese, "セーブデータが見つからなかったため", "セーブデータが見つからず"},
    };
    for (const auto& [language, fromBackup, anew] : languages) {
        SCOPED_TRACE(fromBackup);
        OptionValues::SetLang(OptionValues::GetGlobalLangNum(language));
        EndGame();
        // The backup has the language too.
        fs::copy_file(data.Root() / "prefs.json", data.Root() / "prefs.backup1.json",
                      fs::copy_options::overwrite_existing);
        // Nothing is left to keep aside in this case, unlike with a damaged file.
        fs::remove(data.Root() / "prefs.json");

        StartInLobby();
        ASSERT_TRUE(IsOpen(Notice));
        Shot(fmt::format("missing-{}", static_cast<int>(language)));
        EXPECT_THAT(TextOf(Notice, "Desc"), HasSubstr(fromBackup));
        EXPECT_THAT(log.TakeOtherLines(), HasSubstr("prefs.json is missing; continuing from"));
        // A player whose file is missing and whose only backup is damaged starts anew.
        const StoreRecovery lost{.cause = StoreRecovery::Cause::Missing, .backup = 0, .backupAge = {}, .kept = {}};
        // Backup number 0 means that none was used. The text is built directly from the struct,
        // without another start, and then points to the save folder.
        EXPECT_THAT(RecoveryNotice::TextOf(lost), AllOf(HasSubstr(anew), HasSubstr(data.Root().string())));
        Tap(Notice, "Ok");
    }
}

TEST_F(RecoveryNoticeTest, SaysSoWhenTheRecordInTheStoreCannotBeRead) {
    StartInStage();
    // Asked for while the game is still running, since the key is derived from its settings.
    const std::string key = PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData);
    EndGame();
    // The file stays valid JSON and one record in it becomes unreadable, so the damage shows up
    // when the record is read and not when the store opens. The temporary store is gone at the end
    // of this statement, before the game opens the same folder.
    PreferenceStore(data.Root()).SetString(key, "mangled");

    StartInLobby();
    ASSERT_TRUE(IsOpen(Notice));
    EXPECT_THAT(TextOf(Notice, "Desc"),
                AllOf(HasSubstr("from prefs.backup1.json"), HasSubstr((data.Root() / "prefs.kept1.json").string())));
    EXPECT_THAT(log.TakeOtherLines(), HasSubstr("restored from"));
    // The unreadable record is logged as an error too, which is expected here, so those lines are
    // taken out of the log.
    log.TakeErrors();
    Tap(Notice, "Ok");
}

}  // namespace
