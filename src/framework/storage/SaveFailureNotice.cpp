#include "framework/storage/SaveFailureNotice.h"

#include <cerrno>

#include "framework/scenes/SceneLoadManager.h"
#include "platform/PreferenceStore.h"
#include "player/UserDataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

/// In the player's language where the game has words for it.
std::string ReasonOf(std::error_code error) {
    const std::string_view key = SaveFailureNotice::ReasonKeyOf(error);
    return key.empty() ? error.message() : TableManager::Instance().GetString(key);
}

}  // namespace

std::string_view SaveFailureNotice::ReasonKeyOf(std::error_code error) {
    if (error == PreferenceStore::InUse()) return ReasonKeys[2];
    if (error.category() != std::generic_category() && error.category() != std::system_category()) return {};
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return ReasonKeys[0];
        case EACCES:
        case EPERM:
        case EROFS: return ReasonKeys[1];
        default: return {};
    }
}

SaveFailureNotice::SaveFailureNotice() {
    PreferenceStore& store = PreferenceStore::Get();
    _pending = store.SaveFailure();
    store.saveFailed.Set(*this, [this](std::error_code error) {
        _pending = error;
        OnFrame();
    });
}

void SaveFailureNotice::OnFrame() {
    // A scene change clears every popup, answered or not, and drops those that are still opening.
    if (SceneLoadManager::IsLoad() && SceneLoadManager::Instance().IsChangeScene) {
        if (_shown) _pending = std::exchange(_shown, {});
        return;
    }
    // The texts come with the tables, before the player's record.
    if (_pending && UIManager::IsLoad() && UserDataManager::IsLoad()) Show();
}

void SaveFailureNotice::Show() {
    TableManager& tables = TableManager::Instance();
    const std::string folder = PreferenceStore::Get().Folder().string();
    std::string text = tables.GetString("MESSAGE_SAVE_FAILED", folder, ReasonOf(_pending));
    _shown = std::exchange(_pending, {});
    tables.AddString(text);  // the folder and the system's reason are in no string table
    UIManager::Instance().ActiveNoticeByConfirm(std::move(text), Owned(*this, [this] { _shown.clear(); }));
}
