#include "framework/storage/RecoveryNotice.h"

#include "battle/flow/PlayManager.h"
#include "framework/scenes/SceneLoadManager.h"
#include "platform/PreferenceStore.h"
#include "player/UserDataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

/// "12 minutes ago", in the largest whole unit.
std::string AgeText(std::chrono::seconds age) {
    const TableManager& tables = TableManager::Instance();
    const auto count = [&](long long amount, std::string_view one, std::string_view many) {
        return amount == 1 ? tables.GetString(one) : tables.GetString(many, amount);
    };
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(age).count();
    if (minutes >= 24 * 60) return count(minutes / (24 * 60), "MESSAGE_LOAD_AGE_DAY", "MESSAGE_LOAD_AGE_DAYS");
    if (minutes >= 60) return count(minutes / 60, "MESSAGE_LOAD_AGE_HOUR", "MESSAGE_LOAD_AGE_HOURS");
    if (minutes >= 1) return count(minutes, "MESSAGE_LOAD_AGE_MINUTE", "MESSAGE_LOAD_AGE_MINUTES");
    return tables.GetString("MESSAGE_LOAD_AGE_NOW");
}

bool IsLobbyUp() {
    return UIManager::IsLoad() && UserDataManager::IsLoad() && PlayManager::IsLoad() &&
           PlayManager::Instance().IsLobby();
}

}  // namespace

RecoveryNotice::RecoveryNotice() {
    PreferenceStore& store = PreferenceStore::Get();
    _isPending = store.LastRecovery().has_value();
    store.recovered.Set(*this, [this](const StoreRecovery&) { _isPending = true; });
}

void RecoveryNotice::OnFrame() {
    // A scene change clears every popup, answered or not, and drops those that are still opening.
    if (SceneLoadManager::IsLoad() && SceneLoadManager::Instance().IsChangeScene) {
        if (std::exchange(_isShown, false)) _isPending = true;
        return;
    }
    // The game has one notice popup: another that came first, such as a failed save's, is answered first.
    if (!_isPending || !IsLobbyUp()) return;
    const UIManager& screens = UIManager::Instance();
    if (!screens.IsActivate(eUIType::Notice) && !screens.IsLoading(eUIType::Notice)) Show();
}

std::string RecoveryNotice::TextOf(const StoreRecovery& recovery) {
    const TableManager& tables = TableManager::Instance();
    const PreferenceStore& store = PreferenceStore::Get();
    // A missing file leaves nothing to keep.
    const bool isMissing = recovery.cause == StoreRecovery::Cause::Missing;
    if (!recovery.backup) {
        return tables.GetString(isMissing ? "MESSAGE_LOAD_MISSING_ANEW" : "MESSAGE_LOAD_ANEW", store.Folder().string());
    }
    const std::string backup = store.BackupFile(recovery.backup).filename().string();
    const std::string age = AgeText(recovery.backupAge);
    if (isMissing) return tables.GetString("MESSAGE_LOAD_MISSING", backup, age);
    if (recovery.kept.empty()) return tables.GetString("MESSAGE_LOAD_BACKUP", backup, age);
    return tables.GetString("MESSAGE_LOAD_BACKUP_KEPT", backup, age, recovery.kept.string());
}

void RecoveryNotice::Show() {
    // As the store has it now: the saves since may have moved the backup along.
    std::string text = TextOf(*PreferenceStore::Get().LastRecovery());
    _isPending = false;
    _isShown = true;
    TableManager::Instance().AddString(text);  // the file names are in no string table
    UIManager::Instance().ActiveNoticeByConfirm(std::move(text), Owned(*this, [this] { _isShown = false; }));
}
