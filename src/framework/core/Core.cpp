/*
 * Brings up the managers, drives them each frame and takes them down. Init ties the core to the
 * host's events and starts LoadManager, which makes the managers in two batches with the table
 * load between them; OnFrame and OnAfterFrame walk the update lists. The managers for battles come
 * and go with LoadSceneManagers and UnLoadSceneManagers. On quitting, the saving is done while the
 * managers are there, and OnDestroy removes them. ConnectNetwork runs beside all this as a routine
 * of its own.
 */
#include "framework/core/Core.h"

#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/time/Time.h"
#include "framework/core/InitGame.h"
#include "framework/events/JobManager.h"
#include "framework/events/ObserverManager.h"
#include "framework/options/OptionValues.h"
#include "framework/pool/PoolManager.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/sound/GameSoundManager.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/tutorial/TutorialManager.h"
#include "services/LocalPushController.h"
#include "services/MyAnalytics.h"
#include "services/SocialController.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

const RegisterComponent<Core> CoreType(Core::TypeName);

// Load and unload share this test, so what one creates the other deletes. It is a different set
// from that of AssetBundle::ReleaseTarget, which counts Lobby and not UnitTool.
bool IsBattleScene(eSceneType type) {
    return type == eSceneType::Stage || type == eSceneType::Boss || type == eSceneType::UnitTool;
}

}  // namespace

void Core::Init() {
    Host& host = Host::Get();
    host.audioDeviceChanged.Set(*this, [] { GameSoundManager::Instance().Restart(true); });
    host.pauseChanged.Set(*this, [this](bool pause) { OnApplicationPause(pause); });
    host.quitting.Set(*this, [this] { OnApplicationQuit(); });
    host.keepScreenAwake = true;

    OptionValues::Init();
    // OnFrame uses both notices without a check, so they must exist before the first frame.
    _saveFailureNotice.emplace();
    _recoveryNotice.emplace();
    Analytics = std::make_shared<MyAnalytics>();
    Log::SetDiagnostics(false);
    Routines::Start(*this, LoadManager());
}

Routine Core::LoadManager() {
    CreateDataManager<TableManager>();
    CreateDataManager<JobManager>();
    CreateDataManager<ObserverManager>();
    CreateMonoManager<UIManager>();
    CreateMonoManager<SceneLoadManager>();
    CreateMonoManager<GameSoundManager>();
    co_await TableManager::Instance().LoadTable();

    // These two are created only once the tables are in; a pause or a quit can come earlier, hence
    // the IsLoad checks in those handlers.
    CreateDataManager<UserDataManager>();
    CreateMonoManager<PlayManager>();
    if (Scene::Get().Name() == InitGame::SceneName) SceneLoadManager::Instance().StartSceneLoad();
}

Routine Core::LoadSceneManagers(eSceneType sceneType) {
    if (IsBattleScene(sceneType)) {
        CreateDataManager<UnitManager>();
        CreateMonoManager<PoolManager>();
    }
    co_await NextFrame();
}

void Core::UnLoadSceneManagers(eSceneType prevScene) {
    if (!IsBattleScene(prevScene)) return;
    DeleteManager<UnitManager>();
    DeleteManager<PoolManager>();
    DeleteManager<TutorialManager>();
    UIManager::Instance().ChangeUICamera(nullptr);
}

// Both walks go by index: a manager may create and delete others.
void Core::OnFrame() {
    // What was put here during the last frame lasts until now, when neither walk is under way.
    _replaced.clear();
    if (Input::BackPressed() && UIManager::IsLoad()) UIManager::Instance().OnABB();
    _saveFailureNotice->OnFrame();
    _recoveryNotice->OnFrame();
    for (size_t i = 0; i < _updateList.size(); ++i) {
        if (_updateList[i].manager->IsUpdate()) _updateList[i].callee->UpdateManager();
    }
}

void Core::OnAfterFrame() {
    for (size_t i = 0; i < _lateUpdateList.size(); ++i) {
        if (_lateUpdateList[i].manager->IsUpdate()) _lateUpdateList[i].callee->ManagerLateUpdate();
    }
}

void Core::OnApplicationPause(bool pause) {
    Log::Debug("OnApplicationPause {}", pause);
    if (!SceneLoadManager::IsLoad()) return;
    const SceneLoadManager& scenes = SceneLoadManager::Instance();
    // During a scene change and before the first scene, neither a pause nor a resume is passed on,
    // and nothing is saved.
    if (scenes.IsChangeScene || scenes.CurSceneType == eSceneType::None) return;

    if (UserDataManager::IsLoad()) UserDataManager::Instance().OnPause(pause);
    if (pause && PlayManager::IsLoad()) PlayManager::Instance().SaveData(true);
}

// The engine then destroys the scene, and the core last, so the managers are still there for every node that goes.
void Core::OnApplicationQuit() {
    if (PlayManager::IsLoad()) PlayManager::Instance().SaveOnQuit();
    if (UserDataManager::IsLoad()) UserDataManager::Instance().LocalPushCtr->Register();
    Log::Debug("save and Quit");
}

void Core::OnDestroy() {
    // Must come before the managers go: LoadManager could still create some, and RunNetworkStart
    // holds a reference to the UIManager across its waits.
    Routines::StopAll(*this);
    RemoveAllManagers();
    if (Analytics) Analytics->Dispose();
    Analytics.reset();
}

void Core::ConnectNetwork(bool isOpenUI, bool isVersion, std::function<void()> done) {
    Routines::Start(*this, RunNetworkStart(isOpenUI, isVersion, std::move(done)));
}

// `done` is called on both ways out, so it says that the attempt is over, not that it succeeded.
// Without a server time, the remote config and the version check are skipped.
Routine Core::RunNetworkStart(bool isOpenUI, bool isVersion, std::function<void()> done) {
    MyAnalytics::Log("OnConnectNetwork_1");
    UIManager& ui = UIManager::Instance();
    if (isOpenUI) ui.ActiveUI(eUIType::LoadingData);
    UserDataManager::Instance().Social->Login();

    const double startTime = Time::Real();
    co_await ServerTime::Connect();
    if (!ServerTime::IsConnectTime()) {
        if (isOpenUI) ui.ShowSystemMessageByKey("CanNotNetwork_03");
        ui.Deactive(eUIType::LoadingData);
        if (done) done();
        MyAnalytics::Log("OnConnectNetwork_1_CanNot");
        co_return;
    }

    if (!Analytics->IsConnectRemoteConfig()) co_await Analytics->UpdateRemoteConfig();
    MyAnalytics::Log("OnConnectNetwork_2");
    // The time is rounded up to a multiple of 3 seconds: 7 / 3 is 2.33, which goes up to 3 and is
    // logged as 9; exactly 6 stays 6.
    MyAnalytics::Log(fmt::format("End_Load_Network_{}", CeilToInt((Time::Real() - startTime) / 3) * 3));
    MyAnalytics::Log(fmt::format("ConnectNetwork_{}", MyAnalytics::Text(ServerTime::IsConnectTime())));
    if (isOpenUI) {
        ui.ShowSystemMessageByKey(ServerTime::IsConnectTime() ? "CanNotNetwork_02" : "CanNotNetwork_03");
        ui.Deactive(eUIType::LoadingData);
        MyAnalytics::Log("OnConnectNetwork_2_CanNot");
    }
    MyAnalytics::Log("OnConnectNetwork_3");

    if (isVersion) {
        // Shared, because the answer may come after this routine was dropped; a flag in its frame
        // would be gone by then.
        const auto isChecked = std::make_shared<bool>(false);
        Analytics->CheckVersion([isChecked] { *isChecked = true; });
        while (!*isChecked) co_await NextFrame();
    }
    if (done) done();
    MyAnalytics::Log("OnConnectNetwork_End");
}
