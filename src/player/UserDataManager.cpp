/*
 * Loads the player's record, keeps it in memory and writes it back as text. Loading puts the
 * record in place, rebuilds it and then makes the controllers that work on it. Saving goes through
 * `WriteRecord`, which stores a copy and remembers its text, so that `SaveChanges` can tell
 * whether anything is new. The accessors at the end read `UserData` without a test, so a load must
 * come first.
 */
#include "player/UserDataManager.h"

#include "framework/storage/PlayerPrefsExt.h"
#include "platform/PreferenceStore.h"
#include "player/Lookup.h"
#include "player/clock/RandomController.h"
#include "player/clock/ServerTime.h"
#include "player/links/BattleLink.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "player/rules/EventMissionController.h"
#include "player/rules/PatrolController.h"
#include "player/tutorial/TutorialManager.h"
#include "services/AdsController.h"
#include "services/LocalPushController.h"
#include "services/MyAnalytics.h"
#include "services/NotificationController.h"
#include "services/SocialController.h"

namespace {

constexpr std::string_view ConsentKey = "HasUserConsent";

/// The stored record, or that of the newest backup when it is unreadable; otherwise a blank one.
std::shared_ptr<UserDatas> ReadRecord() {
    auto record = std::make_shared<UserDatas>();
    // Only an unreadable record sends the search to the backups; any other failure to find one
    // leaves the blank record.
    if (PlayerPrefsExt::TryGetObject(PlayerPrefsExt::GameData, record) == PlayerPrefsExt::ReadResult::Unreadable) {
        PlayerPrefsExt::RecoverObject(PlayerPrefsExt::GameData, record);
    }
    return record;
}

// Every scene but the boss fight counts as Stage, the lobby too.
eSceneType BattleMode() {
    return BattleLink::CurSceneType() == eSceneType::Boss ? eSceneType::Boss : eSceneType::Stage;
}

// In a lobby `BattleMode` says Stage, which differs from the current scene, so this is false.
bool IsInBattleScene() {
    return BattleLink::CurSceneType() == BattleMode();
}

void LogQuit(const UserDatas& record) {
    MyAnalytics::Log(fmt::format("QuitStage_{}", record.StageInfo->RealStageClearCount));
    MyAnalytics::Log(fmt::format("QuitBoss_{}", record.BossStageInfo->RealDiffculty));
    if (TutorialManager::IsLoad()) {
        MyAnalytics::Log(fmt::format("QuitTutorial_{}", TutorialManager::Instance().CurTID));
    }
    // The list may be empty, so its first entry is read only after the test.
    MyAnalytics::Log(record.MissionDatas.empty() ? "QuitMission_AllClear"
                                                 : fmt::format("QuitMission_{}", record.MissionDatas[0]->Num));
}

}  // namespace

void UserDataManager::Init() {
    DataManager::Init();
    ServerTime::Reset();
    Social = std::make_shared<SocialController>();
    LocalPushCtr = std::make_shared<LocalPushController>();
}

void UserDataManager::Delete() {
    AdsCtr = nullptr;
}

// The ads controller is made here and not in `MakeControllers`, so it outlives a cloud load. A
// second call would start a second `WatchDays`.
void UserDataManager::LoadUserData() {
    ReloadUserData();
    AdsCtr = std::make_shared<AdsController>();
    Routines::Start(*this, WatchDays());
}

void UserDataManager::ReloadUserData() {
    if (UserData && IsInBattleScene()) {
        // What is still in the air was earned by the record that is being replaced.
        ScreenLink::LandFlyingCurrency();
        // On a second reload in the same scene the first replaced record stays held, and its one
        // routine keeps running.
        if (!_replacedData) {
            _replacedData = UserData;
            Routines::Start(*this, KeepUntilSceneIsGone());
        }
    }
    // These amounts belong to the record that is going away.
    DummyOwnCost.clear();

    // Records find each other through the manager, so this one is put in place before it is rebuilt.
    UserData = ReadRecord();
    // As it was read, this is what is stored. What the rebuilding changes counts as a change.
    _storedJson = Stored::ToJson(*UserData);
    // A blank record has no stage yet, and gets its defaults before `LoadDatas` runs.
    IsNewUser = !UserData->StageInfo || UserData->StageInfo->TID() <= 0;
    if (IsNewUser) UserData->Default();
    UserData->LoadDatas();
    MakeControllers();
}

void UserDataManager::LoadUserTestData() {
    UserData = std::make_shared<UserDatas>();
    UserData->Default();
    for (const SurvivorTableData* row : AllRows<SurvivorTableData>()) {
        if (row->UnlockType != eUnlockType::DEFAULT)
            UserData->OwnUnits.push_back(std::make_shared<PlayerUnitInfo>(row));
    }
    UserData->LoadDatas();
    MakeControllers();
    AdsCtr = std::make_shared<AdsController>();
}

// These controllers are built from the current record's parts, so they have to be made anew
// whenever `UserData` is replaced.
void UserDataManager::MakeControllers() {
    RndCtr = std::make_shared<RandomController>(UserData->RndData);
    EventMissionCtr = std::make_shared<EventMissionController>(*UserData);
    PatrolCtr = std::make_shared<PatrolController>(*UserData);
    NotifiCtr = std::make_shared<NotificationController>();
}

Routine UserDataManager::KeepUntilSceneIsGone() {
    // The scene change is requested after this routine starts. Without this frame's wait the loop
    // could end at once and release a record still in use.
    co_await NextFrame();
    while (BattleLink::IsChangingScene()) co_await NextFrame();
    _replacedData = nullptr;
}

void UserDataManager::OnSave(bool isQuit, float addGold) {
    if (!UserData) return MyAnalytics::Log("QuitTitle");
    WriteRecord(GoldToStore(addGold));
    if (isQuit) LogQuit(*UserData);
}

bool UserDataManager::SaveChanges(float addGold) {
    if (!UserData) return false;
    // The logout time moves only when a save is made, so an unchanged record packs to the same text.
    if (Stored::ToJson(ToStore(GoldToStore(addGold))) == _storedJson) return false;
    WriteRecord(GoldToStore(addGold));
    return true;
}

std::string UserDataManager::GetSaveDatas() {
    // Comes before the write, so that the boxes it saves are part of the returned text.
    BattleLink::SaveBoxes();
    MyAnalytics::Log("SaveCloud");
    return WriteRecord(0);
}

float UserDataManager::GoldToStore(float addGold) const {
    // The scene that a cloud load leaves behind has no gold to give to the new record.
    return IsInBattleScene() && !_replacedData ? addGold : 0;
}

UserDatas UserDataManager::ToStore(float addGold) const {
    // The gold goes into a copy. With 100 in `StageGold` and 5 in the air, 105 is stored while the
    // live record keeps 100, so landing gold isn't counted twice.
    UserDatas stored = UserData->ForStorage();
    (BattleMode() == eSceneType::Boss ? stored.BossGold : stored.StageGold) += addGold;
    return stored;
}

std::string UserDataManager::WriteRecord(float addGold) {
    // Must precede the copy, or its changes would miss the stored text.
    UserData->OnSave();
    const UserDatas stored = ToStore(addGold);
    _storedJson = Stored::ToJson(stored);
    return PlayerPrefsExt::SetObject(PlayerPrefsExt::GameData, stored);
}

bool UserDataManager::IsGDPR() const {
    return PreferenceStore::Get().GetInt(ConsentKey) == 1;
}

// Stored as 1 or 0, apart from the record, so a cloud load leaves the consent alone.
void UserDataManager::SetIsGDPR(bool hasConsent) {
    PreferenceStore::Get().SetInt(ConsentKey, hasConsent);
}

std::vector<int>& UserDataManager::ClearTutorials() const {
    return UserData->ClearTutorials;
}

const std::shared_ptr<StageInfoData>& UserDataManager::StageInfo() const {
    return UserData->StageInfo;
}

const std::shared_ptr<BossStageInfoData>& UserDataManager::BossStageInfo() const {
    return UserData->BossStageInfo;
}

int UserDataManager::CurStageTID() const {
    return StageInfo()->TID();
}

// The pointer shares ownership of the whole record but points at the list inside. After a cloud
// load, an earlier result still shows the replaced record's boxes.
std::shared_ptr<RecordList<CarBoxInfo>> UserDataManager::CarBoxes() const {
    return {UserData, &UserData->PlayerSaveBox[BattleMode()]};
}

const std::shared_ptr<BattlePlayData>& UserDataManager::PlayData() const {
    return BattleMode() == eSceneType::Boss ? UserData->BossPlayData : UserData->StagePlayData;
}
