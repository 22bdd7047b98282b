/*
 * Feeds arbitrary text to the places where the game reads it: preferences, packed records, the
 * remote configuration and table sheets. Each target parses its input the way the game does, then
 * uses the result, so that damage which passes the parser still meets the code behind it. Targets
 * that need the game share a base class, which keeps an engine and a game on one temporary folder
 * and steps them frame by frame. A broken expectation leaves Run as an exception, while refused
 * input only makes it return false. The table at the end maps names to targets.
 */
#include "fuzz/FuzzTarget.h"

#include "battle/flow/PlayManager.h"
#include "drive/Session.h"
#include "engine/assets/Settings.h"
#include "engine/base/TempFolder.h"
#include "framework/Game.h"
#include "framework/core/Core.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/storage/AES128.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "player/UserDataManager.h"
#include "player/record/Records.h"
#include "player/rules/PatrolController.h"
#include "services/MyAnalytics.h"
#include "services/NotificationController.h"
#include "tables/TableManager.h"
#include "tables/import/Sheet.h"
#include "ui/UIManager.h"

namespace {

// For what must hold whatever the input was. Bad input on its own is never a reason to call this.
void Require(bool holds, const char* fault) {
    if (!holds) throw std::logic_error(fault);
}

// A seed that cannot be read throws here, so a wrong folder does not pass for an empty input.
std::string SeedFile(std::string_view name) {
    return ReadFile(Path(FUZZ_SEED_FOLDER) / name).value();
}

/// prefs.json, beside a good backup.
class PreferenceFile final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override { return {R"({"Consent": 1, "Name": "Zoë \"\u0e01\"", "Low": -7})"}; }

    // Opens the store twice. The first one reads the damaged file and writes to it, and is
    // destroyed before the second opens the folder, so the second sees only what reached the disk.
    bool Run(const std::string& input) override {
        const TempFolder data;
        data.Write("prefs.json", input);
        data.Write("prefs.backup1.json", R"({"FromBackup": 1})");
        std::string name;
        {
            PreferenceStore store(data.Root());
            name = store.GetString("Name");
            store.SetInt("Written", 1);
        }
        const PreferenceStore store(data.Root());
        Require(store.GetInt("Written") == 1 && store.GetString("Name") == name, "the store did not read back");
        // This key is in the backup alone, so finding it means that the input was given up for the
        // backup.
        return !store.HasKey("FromBackup");
    }
};

/// A target that runs the game. It starts with the managers alone and a synchronised clock.
class GameTarget : public FuzzTarget {
protected:
    GameTarget() { StartManagers(); }

    static UserDataManager& User() { return UserDataManager::Instance(); }

    // Encrypts first and compresses last, so a reader has to decompress before it can decrypt.
    static std::string Pack(std::string_view json) {
        return PlayerPrefsExt::CompressString(AES128(Settings::Get().Text("passphrase")).Encrypt(json));
    }

    // Only the preference changes here. The callers follow with ReloadUserData to make the running
    // game read it.
    static void Store(std::string_view text) {
        PreferenceStore::Get().SetString(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData), text);
    }

    // Reads into a record that is thrown away, so asking does not touch the user's data.
    static bool IsRecord(std::string_view text) {
        std::shared_ptr<UserDatas> record;
        return PlayerPrefsExt::GetObject(PlayerPrefsExt::GameData, text, record);
    }

    // The old game goes before the engine it was built on, and both are gone before their
    // successors are made. The data folder stays the same, so what one game has saved is there for
    // the next.
    void Start(Game::Start start) {
        _game.reset();
        _engine.reset();
        _engine = std::make_unique<Engine>(EngineOptions{.dataFolder = data.Root()});
        _game = std::make_unique<Game>(*_engine, start);
    }

    void StartManagers() {
        Start(Game::Start::ManagersOnly);
        RunUntil(PlayManager::IsLoad);
        bool isDone = false;
        // The callback writes to a local variable, so this method must wait for it below before it
        // returns.
        Core::Instance().ConnectNetwork(false, false, [&] { isDone = true; });
        RunUntil([&] { return isDone; });
    }

    void RunFrames(int count) {
        while (count-- > 0) _engine->RunFrame(Session::FrameSeconds);
    }

    // Gives up after 3600 frames, which is a minute of game time. Counting frames instead of real
    // time makes the limit the same on a slow machine.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            Require(frame < 3600, "the game is stuck");
            RunFrames(1);
        }
    }

    // Declared before the engine and the game, and so removed after them.
    const TempFolder data;

private:
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Game> _game;
};

/// The packed text of a record, as the preference store and the cloud hold it.
class RecordText final : public GameTarget {
public:
    // An empty record, a full one, and the full one without its compression, which suits the
    // second attempt in Run.
    std::vector<std::string> Seeds() override {
        const std::string text = Pack(SeedFile("record.json"));
        return {Pack("{}"), text, PlayerPrefsExt::DecompressString(text)};
    }

    /// The compression's checksum stops nearly all damage, so the input is also tried as what lies behind it.
    bool Run(const std::string& input) override {
        return IsRecord(input) || IsRecord(PlayerPrefsExt::CompressString(input));
    }
};

/// A record's JSON, loaded and put through the rules that read most of it.
class RecordRules final : public GameTarget {
public:
    std::vector<std::string> Seeds() override { return {SeedFile("record.json")}; }

    // The managers started by the constructor serve all inputs. Text that does not unpack into a
    // record is refused before it is stored, so the rules run only on records that the game would
    // load.
    bool Run(const std::string& input) override {
        const std::string text = Pack(input);
        if (!IsRecord(text)) return false;
        Store(text);
        User().ReloadUserData();
        User().SetEvents();
        User().PatrolCtr->Set();
        User().UpdateMission(eMissionType::GET_GOLD, 1);
        User().PatrolCtr->OnReward();
        User().OnAllGetPassReward();
        User().OnRewardAttendLastDay();
        User().OnAllEnchantWeapons();
        User().AllUnitLevelup();
        User().EngraftClip();
        User().AutoEquipClips(User().GetLeaderUnitInfo(), eClipPartType::ALL);
        User().ClearStage();
        User().UserData->DayReset(true);
        // Whatever the rules made of odd values, the game must be able to load what it saves.
        Require(IsRecord(User().GetSaveDatas()), "the record was saved unreadable");
        return true;
    }
};

/// A record's JSON, with which a fresh game starts, shows the screens that list its contents and begins a battle.
class RecordPlayed final : public GameTarget {
public:
    std::vector<std::string> Seeds() override { return {SeedFile("record.json")}; }

    bool Run(const std::string& input) override {
        const std::string text = Pack(input);
        if (!IsRecord(text)) return false;
        // Begins each run with fresh managers, because the previous input left a battle going.
        StartManagers();
        Store(text);
        User().SetIsGDPR(true);
        User().ReloadUserData();
        if (User().IsNewUser) return false;

        // A second start on the same data folder, now by way of the entry scene.
        Start(Game::Start::EntryScene);
        // IsLoad comes first in the condition, so Instance is not asked for before the manager has
        // loaded.
        RunUntil([] {
            return SceneLoadManager::IsLoad() && SceneLoadManager::Instance().CurSceneType == eSceneType::Stage &&
                   !SceneLoadManager::Instance().IsChangeScene;
        });
        RunUntil([] { return PlayManager::Instance().IsLobby(); });
        for (eUIType screen :
             {eUIType::Gun, eUIType::ClipCollection, eUIType::EngraftClip, eUIType::Attend, eUIType::Patrol}) {
            // Each screen is open for five frames, so its updates run as well as its opening, and
            // is closed before the next.
            UIManager::Instance().ActiveUI(screen);
            RunFrames(5);
            UIManager::Instance().Deactive(screen);
        }
        PlayManager::Instance().OnStartGame();
        // Two seconds of battle.
        RunFrames(120);
        Require(IsRecord(User().GetSaveDatas()), "the record was saved unreadable");
        return true;
    }
};

/// remote_config.json, fetched and acted on.
class RemoteConfiguration final : public GameTarget {
public:
    std::vector<std::string> Seeds() override { return {SeedFile("remote_config.json")}; }

    // The file goes into the folder of the running engine. Starting the routine does not finish
    // it, hence the frames that follow.
    bool Run(const std::string& input) override {
        data.Write("remote_config.json", input);
        MyAnalytics& remote = *Core::Instance().Analytics;
        Routines::Start(remote, remote.UpdateRemoteConfig());
        RunFrames(2);

        // Stored anew for each input, so a run does not begin with the record that an earlier one
        // changed.
        Store(_record);
        User().ReloadUserData();
        User().UpdateRemoteConfigData();
        User().NotifiCtr->OnReward();
        return remote.OnCoupon("SPRING");
    }

private:
    // Packed once. The base constructor has run by now, so the settings that Pack reads are looked
    // up while an engine exists.
    const std::string _record = Pack(SeedFile("record.json"));
};

/// A table's name on a line, then its sheet, which is imported and linked with the shipped tables.
class Sheets final : public FuzzTarget {
public:
    // The shipped sheets are imported once and reused by each run. None and Max only mark the ends
    // of the enumeration.
    Sheets() {
        for (const auto& [type, name] : EnumMembers<eTableType>) {
            if (type != eTableType::None && type != eTableType::Max) {
                _shipped[type] = Sheet::Import(type, ParseCsv(ShippedSheet(type)));
            }
        }
    }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds = {Seed(Strings)};
        for (const auto& [type, holder] : _shipped) seeds.push_back(Seed(type));
        return seeds;
    }

    bool Run(const std::string& input) override {
        // Without a line break the whole input is the name and the sheet is empty. Otherwise the
        // sheet still begins with the break that ended the name.
        const std::string name = input.substr(0, input.find('\n'));
        const std::vector<CsvRecord> records = ParseCsv(input.substr(name.size()));
        TableManager tables;
        tables.Init();

        // A name that is no shipped table's, as after damage to the first line, is not refused:
        // its sheet is imported as a string table instead.
        const eTableType type = EnumFromName<eTableType>(name).value_or(eTableType::None);
        const auto holder = _shipped.contains(type) ? Sheet::Import(type, records) : Sheet::Import(Strings, records);
        if (_shipped.contains(type)) {
            // Only the named table comes from the input. The rest are the shipped ones, so its
            // references are linked against real rows, once all tables are set.
            for (const auto& [other, shipped] : _shipped) tables.SetTable(other, other == type ? *holder : *shipped);
            tables.EndLoadTables();
        } else {
            tables.AddStringTable(*holder);
            // The number and the word are there for placeholders in the text.
            for (const auto& row : holder->GetDataArray()) tables.GetString(row->StrKey(), 1, "two");
        }
        return !holder->GetDataArray().empty();
    }

private:
    static constexpr eStringTableType Strings = eStringTableType::GameStringTable_English;

    template <class Type>
    static std::string ShippedSheet(Type type) {
        return ReadFile(EngineOptions::DefaultContentFolder() / Sheet::FileOf(type)).value();
    }

    /// The first rows are enough.
    template <class Type>
    static std::string Seed(Type type) {
        const std::string sheet = ShippedSheet(type);
        // Cuts at the first line break from position 1500 on: with breaks at 1490 and 1530 it
        // keeps 1530 characters. A shorter sheet has none there and is kept whole.
        return fmt::format("{}\n{}", EnumName(type), sheet.substr(0, sheet.find('\n', 1500)));
    }

    std::map<eTableType, std::shared_ptr<Table::BaseScriptTable>> _shipped;
};

// Gives each target's construction the same signature, so that the table can hold plain function
// pointers. Nothing is built until one is called.
template <class Target>
std::unique_ptr<FuzzTarget> MakeOne() {
    return std::make_unique<Target>();
}

constexpr std::pair<std::string_view, std::unique_ptr<FuzzTarget> (*)()> Targets[] = {
    {"preferences", MakeOne<PreferenceFile>},        {"record_text", MakeOne<RecordText>},
    {"record_rules", MakeOne<RecordRules>},          {"record_played", MakeOne<RecordPlayed>},
    {"remote_config", MakeOne<RemoteConfiguration>}, {"sheets", MakeOne<Sheets>},
};

}  // namespace

std::vector<std::string> FuzzTarget::Names() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Targets) names.emplace_back(name);
    return names;
}

// Builds the one target asked for. For most of them that starts a game, so this can take a while.
std::unique_ptr<FuzzTarget> FuzzTarget::Make(const std::string& name) {
    for (const auto& [known, make] : Targets) {
        if (known == name) return make();
    }
    throw std::invalid_argument("there is no fuzz target " + name);
}
