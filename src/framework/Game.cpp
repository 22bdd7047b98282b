#include "framework/Game.h"

#include <map>

#include "engine/assets/Settings.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "framework/core/InitGame.h"
#include "framework/options/LocalGameData.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "framework/storage/SaveFailureNotice.h"
#include "framework/utility/Utility.h"
#include "player/clock/ServerTime.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view LostSaveKey = "MESSAGE_SAVE_LOST";

int64_t DeviceTime() {
    return std::chrono::system_clock::to_time_t(Host::Get().UtcNow());
}

void ResetStaticState() {
    AssetBundle::Clear();
    LocalGameData::Publish({});
    ServerTime::Reset();
    Utility::CameraEdge = 0;
    Utility::AspectRatioDifference = 1;
}

/// The data folder, once its settings have been read. Refused settings would have the game save elsewhere than the
/// player asked, or open the saved game under another pass phrase, so the game stops before the store touches a file.
const Path& UsableDataFolder(const Engine& engine) {
    if (const std::string& refusal = Settings::Get().Refusal(); !refusal.empty()) throw std::runtime_error(refusal);
    return engine.Options().dataFolder;
}

}  // namespace

Game::Game(Engine& engine, Start start)
    : _engine(engine),
      _preferences(UsableDataFolder(engine), PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData)),
      _http(DeviceTime),
      _providers(engine.Options().contentFolder, engine.Options().dataFolder) {
    engine.frameEnded.Add(*this, [this] { _preferences.FlushInBackground(); });
    if (start == Start::EntryScene) {
        Scene::Get().Load(InitGame::SceneName);
    } else {
        Scene::Get().Create("InitGame").Add<InitGame>();
    }
}

Game::~Game() {
    _engine.Shutdown();
    ResetStaticState();
}

Game::LostSave Game::Quit() {
    // The texts go with the tables in the shutdown: the player's words are taken while they are there. Without them,
    // the language is not known.
    constexpr std::string_view PlainMessage = "Cannot save {0}: {1}.\nWhat was played since the last save is lost.";
    std::string message(PlainMessage);
    std::map<std::string, std::string, std::less<>> reasons;
    if (TableManager::IsLoad()) {
        const TableManager& tables = TableManager::Instance();
        message = tables.GetString(LostSaveKey);
        for (const std::string_view key : SaveFailureNotice::ReasonKeys) reasons.emplace(key, tables.GetString(key));
    }

    _engine.Shutdown();  // in which the game makes its last save
    if (_preferences.Flush()) return {};
    const std::error_code failure = _preferences.SaveFailure();
    const auto reason = reasons.find(SaveFailureNotice::ReasonKeyOf(failure));
    const std::string file = _preferences.File().string();
    return {TableManager::Fill(message, {file, reason == reasons.end() ? failure.message() : reason->second}),
            TableManager::Fill(PlainMessage, {file, failure.message()})};
}
