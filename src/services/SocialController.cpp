/*
 * Checks sign-in and the record before each cloud request, hands the request to the client in
 * `SocialData`, and turns the answer into state, a callback and an analytics event. A successful
 * sign-in sets `SocialLoginID`, which becomes part of each cloud name, so it has to come before
 * loading, saving or deleting. `SaveDataName` carries what is known about the copy from one
 * request to the next: reading the file name, saving and deleting all update it, and deleting
 * depends on it.
 */
#include "services/SocialController.h"

#include "framework/events/ObserverManager.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "framework/utility/Utility.h"
#include "player/record/UserDatas.h"
#include "player/stats/StageInfoData.h"
#include "services/LocalDateTime.h"
#include "services/MyAnalytics.h"
#include "tables/TableManager.h"
#include "tables/rows/StageTables.h"

namespace {

// An empty text gives null without being parsed, so callers test the pointer before they use the
// record.
std::shared_ptr<UserDatas> RecordIn(std::string_view datas) {
    std::shared_ptr<UserDatas> record;
    if (!datas.empty()) PlayerPrefsExt::GetObject(PlayerPrefsExt::GameData, datas, record);
    return record;
}

bool HasKnownStage(const UserDatas* record) {
    return record && record->StageInfo && TableManager::Instance().GetTable<StageTableData>(record->StageInfo->TID());
}

void LogOutcome(std::string_view event, bool success) {
    MyAnalytics::Log(fmt::format("{}_{}", event, MyAnalytics::Text(success)));
}

}  // namespace

SocialController::SocialController() : SocialData(std::make_unique<AndroidSocialData>()) {}

bool SocialController::IsPlayable(std::string_view datas) {
    return HasKnownStage(RecordIn(datas).get());
}

bool SocialController::IsLogin() const {
    return !SocialLoginID.empty() && SocialData->IsLogin();
}

void SocialController::Login(std::function<void(bool)> onDone) {
    if (IsLogin()) {
        if (onDone) onDone(true);
        return;
    }

    SocialData->Login([this, onDone](bool success, const std::string& userId) {
        // Stored before the callback runs, because the callback may at once make a request whose
        // cloud name is built from this id.
        if (success) SocialLoginID = userId;
        if (onDone) onDone(success);
        if (success) {
            OnLoadFileName();
            MyAnalytics::Log("SocialLoginSuccess");
        } else {
            const bool isOnline = Utility::IsConnectNetwork(false);
            MyAnalytics::ErrorLog(fmt::format("SocialLoginFailed_{}", MyAnalytics::Text(isOnline)));
        }
    });
}

void SocialController::OnLoad(std::string_view dataName, Answer onLoadComplete) {
    if (!IsLogin()) return onLoadComplete(false, {});
    SocialData->Load(CloudName(dataName), std::move(onLoadComplete));
}

void SocialController::OnSave(std::string_view, const std::string& datas, Answer done) {
    const auto record = RecordIn(datas);
    // Serves both the refusal and the service's answer. `record` is dereferenced only on success,
    // which is reached only after `HasKnownStage` has ruled out null.
    const auto finish = [this, record, done](bool success) {
        if (success) SetSaveName(record->LastLogoutTime);
        if (done) done(success, SaveDataName);
        LogOutcome("OnCloud_SaveData", success);
    };
    if (!IsLogin() || !HasKnownStage(record.get())) return finish(false);
    SocialData->SaveData(CloudName(PlayerPrefsExt::GameData), datas, finish);
}

void SocialController::OnDelete(Answer done) {
    const auto finish = [this, done](bool success) {
        if (success) SaveDataName = Empty;
        if (done) done(success, SaveDataName);
        LogOutcome("OnCloud_DeleteData", success);
    };
    // An empty name means the copy has not been read yet, and that is refused just like `Empty`.
    if (!IsLogin() || SaveDataName.empty() || IsEmptyData()) return finish(false);
    SocialData->DeleteData(CloudName(PlayerPrefsExt::GameData), finish);
}

void SocialController::OnLoadFileName() {
    // Cleared first, so that while the read runs, and after it fails, the copy counts as unknown
    // and cannot be deleted.
    SaveDataName.clear();
    OnLoad(PlayerPrefsExt::GameData, [this](bool success, const std::string& datas) {
        if (success) {
            SaveDataName = Empty;
            // A load that succeeds without text yields no record and leaves `Empty` in place.
            if (const auto record = RecordIn(datas)) SetSaveName(record->LastLogoutTime);
            ObserverManager::Instance().OnEvent<eObserverType::Update_CloudLoadData>(SaveDataName);
        }
        LogOutcome("OnCloud_LoadData", success);
    });
}

void SocialController::SetSaveName(int64_t ticks) {
    SaveDataName = LocalDateTime(FromTicks(ticks)).Text();
    MyAnalytics::Log("LoadUserSaveName_" + SaveDataName);
}

std::string SocialController::CloudName(std::string_view dataName) const {
    return fmt::format("{}_{}", SocialLoginID, dataName);
}
