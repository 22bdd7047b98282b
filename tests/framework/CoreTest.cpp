/*
 * Checks the life of the managers that Core registers, updates and deletes, the saving of the
 * player's record, and the start of a game on bad settings. The test managers write what happens
 * to them into one shared string, so that a single comparison covers both the calls and their
 * order. CoreTest starts the managers before each test, while GameStartTest leaves the start to
 * the test, which first puts files in the data folder.
 */
#include <thread>

#include "engine/host/Host.h"
#include "framework/core/Core.h"
#include "framework/core/InitGame.h"
#include "framework/events/JobManager.h"
#include "framework/options/OptionValues.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "support/GameFixture.h"
#include "support/OddFiles.h"
#include "tables/TableManager.h"
#include "tables/rows/StageTables.h"

namespace {

// Core creates managers by type alone, so they cannot be handed a test's own string. The CoreTest
// constructor empties this one, as it outlives each test.
std::string calls;

std::vector<std::string> FolderListing(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no fixed order, so two listings can be compared
    // only when sorted.
    std::ranges::sort(names);
    return names;
}

// Reports more than the bare calls: whether it was already registered when `Init` ran, and whether
// the tables were still loaded when it was deleted.
struct Ticker final : DataManager<Ticker>, IManagerUpdate {
    void Init() override {
        DataManager::Init();
        calls += IsLoad() ? "init " : "init before registration ";
    }
    void UpdateManager() override { calls += "tick "; }
    void Delete() override {
        calls += TableManager::Instance().GetAllTableData<StageTableData>().empty() ? "no tables " : "delete ";
    }
};

struct Late final : MonoManager<Late>, IManagerLateUpdate {
    void ManagerLateUpdate() override {
        // The old manager has to go first, since Core refuses a second one of the same type.
        // `IsDestroyed` is then read on the old object, so Core must keep its memory until this
        // call returns.
        Core::Instance().DeleteManager<Late>();
        Core::Instance().CreateMonoManager<Late>();
        calls += IsDestroyed() ? "late " : "still alive ";
    }
    void Delete() override {}
};

class CoreTest : public GameFixture {
protected:
    CoreTest() {
        StartManagers();
        calls.clear();
    }

    // Asks the store, not its file, which is written later on another thread.
    static bool IsRecordStored() {
        return PreferenceStore::Get().HasKey(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData));
    }

    /// Starts the managers on a stored record, then changes it where a folder stands in the way of the store's next
    /// write. Returns that folder.
    Path StartWithTheNextSaveBlocked() {
        StartManagers();
        UserDataManager::Instance().LoadUserData();
        // Flushed before the folder exists, so that the record reaches the disk and only the
        // change made below is blocked.
        EXPECT_TRUE(PreferenceStore::Get().Flush());
        const Path obstacle = data.Root() / "prefs.json.tmp";
        std::filesystem::create_directory(obstacle);
        PreferenceStore::Get().SetInt("Option_SFX", 7);
        return obstacle;
    }
};

TEST_F(CoreTest, CallsAManagerOnlyWhileItIsRegisteredAndSwitchedOn) {
    Core& core = Core::Instance();
    core.DeleteManager<Ticker>();
    core.CreateDataManager<Ticker>();
    // Creating it again while it is registered must not run `Init` a second time. No tick is
    // expected either, because updates are off until `SetIsUpdate`.
    core.CreateDataManager<Ticker>();
    RunFrames();
    EXPECT_EQ(std::exchange(calls, {}), "init ");

    Ticker& ticker = Ticker::Instance();
    ticker.SetIsUpdate(true);
    RunFrames();
    // The job is due at the next update, but its owner is deleted before that, so "job" must not
    // appear.
    JobManager::Instance().PushAfter(ticker, 0, false, [] { calls += "job "; });
    core.DeleteManager<Ticker>();
    RunFrames(3);
    EXPECT_EQ(calls, "tick delete ");
    EXPECT_FALSE(Ticker::IsLoad() || Core::IsManager(typeid(Ticker)));
    // Deleting takes a data manager off Core's register; the instance itself stays where it was,
    // so old references still point to it.
    EXPECT_EQ(&Ticker::Instance(), &ticker);
}

TEST_F(CoreTest, AManagerMayReplaceItselfInItsOwnUpdate) {
    Late* first = Core::Instance().CreateMonoManager<Late>();
    EXPECT_EQ(Core::Instance().CreateMonoManager<Late>(), nullptr);
    const Handle<Node> node = first->GetNode();
    first->SetIsUpdate(true);
    Core::Instance().CreateDataManager<Ticker>();
    Ticker::Instance().SetIsUpdate(true);

    RunFrames(2);
    // In the first frame Ticker updates and Late then replaces itself in the late update. The new
    // Late was never switched on, so the second frame adds only a tick.
    EXPECT_EQ(calls, "init tick late tick ");
    EXPECT_FALSE(node);
    EXPECT_EQ(Late::Instance().GetNode().Parent(), &Core::Instance().GetNode());
}

TEST_F(CoreTest, StartsOnceAndLeavesNothingForTheNextGame) {
    Core::Instance().CreateDataManager<Ticker>();
    Core::Instance().ConnectNetwork(false, false);
    RunUntil(ServerTime::IsConnectTime);
    const TableManager* tables = &TableManager::Instance();
    // A second InitGame in the scene must leave the running managers as they are.
    Scene::Get().Create("Second").Add<InitGame>();
    EXPECT_EQ(&TableManager::Instance(), tables);

    EndGame();
    // "delete" instead of "no tables" shows that Ticker was deleted while the table manager still
    // had its data.
    EXPECT_EQ(calls, "init delete ");
    EXPECT_FALSE(Core::IsLoad() || Ticker::IsLoad() || TableManager::IsLoad() || ServerTime::IsConnectTime());
}

TEST_F(CoreTest, QuittingSaysWhyTheLastSaveCannotBeWritten) {
    UserDataManager::Instance().LoadUserData();
    EXPECT_EQ(game->Quit().text, "");

    const Path obstacle = StartWithTheNextSaveBlocked();
    // Taken from the standard library, as the wording of the system's message differs between
    // platforms.
    const std::string reason = std::make_error_code(std::errc::is_a_directory).message();
    EXPECT_THAT(game->Quit().text, testing::HasSubstr(PreferenceStore::Get().File().string() + ": " + reason));
    std::filesystem::remove(obstacle);
    log.TakeOtherLines();
}

TEST_F(CoreTest, QuittingSaysWhyInThePlayersLanguageAndInEnglish) {
    OptionValues::SetLang(OptionValues::GetGlobalLangNum(SystemLanguage::German));
    const Path obstacle = StartWithTheNextSaveBlocked();
    const std::string reason = std::make_error_code(std::errc::is_a_directory).message();
    const std::string expected =
        TableManager::Instance().GetString("MESSAGE_SAVE_LOST", PreferenceStore::Get().File().string(), reason);
    // Makes sure that the expected text really is the German one; otherwise a fallback to another
    // language would pass the comparison below.
    EXPECT_THAT(expected, testing::HasSubstr("Was seit dem letzten Speichern gespielt wurde, ist verloren."));
    const auto [text, plainText] = game->Quit();
    EXPECT_EQ(text, expected);
    // For a system box that cannot draw the player's script.
    EXPECT_EQ(plainText, fmt::format("Cannot save {}: {}.\nWhat was played since the last save is lost.",
                                     PreferenceStore::Get().File().string(), reason));
    std::filesystem::remove(obstacle);
    log.TakeOtherLines();
}

TEST_F(CoreTest, SavesOnPauseOnlyInASettledSceneAndOnQuitWheneverThereIsARecord) {
    const auto pauseAndResume = [] {
        Host::Get().SetPaused(true);
        Host::Get().SetPaused(false);
    };
    // Starting the managers again first quits the running game, and this test uses that as its way
    // to quit.
    StartManagers();
    EXPECT_FALSE(IsRecordStored()) << "quitting before the record is loaded must not write one";

    UserDataManager::Instance().LoadUserData();
    pauseAndResume();
    // The first pause came outside a stage. This one comes in a stage, but during a change of
    // scene, and must not save either.
    SceneLoadManager::Instance().CurSceneType = eSceneType::Stage;
    SceneLoadManager::Instance().IsChangeScene = true;
    pauseAndResume();
    EXPECT_FALSE(IsRecordStored());

    // Quitting has no such conditions: it saves although the scene is still changing, because a
    // record is loaded by now.
    StartManagers();
    ASSERT_TRUE(IsRecordStored());

    UserDataManager::Instance().LoadUserData();
    // Takes out the record that the quit has just stored, so that the pause has to put it back.
    PreferenceStore::Get().DeleteKey(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData));
    SceneLoadManager::Instance().CurSceneType = eSceneType::Stage;
    Host::Get().SetPaused(true);
    engine->Idle(0.2);
    // The file is written on another thread.
    const auto isWritten = [] {
        const std::string text = ReadFile(PreferenceStore::Get().File()).value_or("");
        return text.find(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData)) != std::string::npos;
    };
    // Looks every 10 milliseconds for up to 5 seconds and stops as soon as the record is in the
    // file.
    for (int wait = 0; wait < 500 && !isWritten(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(isWritten());
}

using GameStartTest = GameFixture;

// They may name another pass phrase, which would open a new game over the player's, or another folder for the cloud.
TEST_F(GameStartTest, StopsOnSettingsThatCannotBeReadAndTouchesNoFile) {
    // The first text is broken by its trailing comma; the second is valid JSON with a number where
    // a folder is expected. Both must be reported with their place in the file, and the check
    // leaves the column open because it differs.
    for (const std::string_view settings : {"{\"passphrase\": \"secret\",}", "{\"cloud_dir\": 7}"}) {
        data.Write("settings.json", settings);
        data.Write("prefs.json", "{");  // damaged: a store that opened would put it aside
        const auto before = FolderListing(data.Root());
        try {
            StartGame();
            ADD_FAILURE() << "started on " << settings;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(fmt::format("Cannot read {}, line 1, column ",
                                                                      (data.Root() / "settings.json").string())));
        }
        EXPECT_EQ(FolderListing(data.Root()), before) << settings;
        // The listing would not notice a file rewritten under its own name, so the content is
        // compared as well.
        EXPECT_EQ(ReadFile(data.Root() / "prefs.json"), "{");
    }
}

// The settings that hold the pass phrase may be on a drive that is not mounted yet: without them, the game would open
// as a new player over the saved game.
TEST_F(GameStartTest, StopsOnSettingsThatLinkToAFileThatIsNotThereAndTouchesNoFile) {
    const TempFolder drive;
    const Path settings = drive.Write("settings.json", R"({"passphrase": "secret"})");
    std::filesystem::create_symlink(settings, data.Root() / "settings.json");
    // Plays once with the link intact, so that there is a saved game to protect. Renaming the
    // target afterwards leaves the link pointing at nothing.
    StartInStage();
    EndGame();
    std::filesystem::rename(settings, drive.Root() / "unmounted.json");
    const auto before = Survey(data.Root());
    try {
        StartGame();
        // Reached only if the start wrongly succeeds; it then gives the game time to write, so
        // that the comparison at the end shows the damage too.
        RunFor(5);
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), fmt::format("Cannot read {}: it links to {}, which is not there",
                                            (data.Root() / "settings.json").string(), settings.string()));
    }
    EXPECT_EQ(Survey(data.Root()), before);
}

TEST_F(CoreTest, TheNetworkStartCallsBackWithAndWithoutANetwork) {
    for (const bool isOffline : {true, false}) {
        int ends = 0;
        Http::Get().SetOffline(isOffline);
        Core::Instance().ConnectNetwork(false, true, [&] { ++ends; });
        RunFor(1);
        // The callback has to come exactly once in both cases, so a start without a network
        // neither hangs nor reports twice.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(Utility::IsConnectNetwork(false), !isOffline);
        if (isOffline) log.TakeErrors();
    }
}

}  // namespace
