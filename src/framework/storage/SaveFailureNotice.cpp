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
    const TableManager& tables = TableManager::Instance();
    if (error == PreferenceStore::InUse()) return tables.GetString("MESSAGE_SAVE_IN_USE");
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return error.message();
    }
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return tables.GetString("MESSAGE_SAVE_FULL");
        case EACCES:
        case EPERM:
        case EROFS: return tables.GetString("MESSAGE_SAVE_DENIED");
        default: return error.message();
    }
}

}  // namespace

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
