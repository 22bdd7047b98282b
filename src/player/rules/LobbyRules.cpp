// What comes up in the lobby by itself: the remote event and the queue of popups.

#include "framework/events/ObserverManager.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "framework/utility/Utility.h"
#include "platform/PreferenceStore.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/BattleLink.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "player/rules/EventMissionController.h"
#include "player/rules/PatrolController.h"
#include "player/tutorial/TutorialManager.h"
#include "services/NotificationController.h"
#include "ui/UIType.h"
#include "ui/widgets/RedDotType.h"

namespace {

// Each offer says whether it opened a screen, and has a mark that keeps it from coming again.

bool OfferIf(bool isDue, eUIType popup) {
    // No mark is set here, so the popup is offered again on the next call for as long as the
    // caller's condition holds.
    if (isDue) ScreenLink::Open(popup);
    return isDue;
}

bool OfferReview(const StageInfoData& stage) {
    constexpr std::string_view ShownKey = "ReviewPopup";
    PreferenceStore& preferences = PreferenceStore::Get();
    // Only the presence of the key counts, not its value, so the popup stays away while the key
    // exists.
    if (stage.RealStageClearCount < Constant("OpenReviewStage") || preferences.HasKey(ShownKey)) return false;

    preferences.SetInt(ShownKey, 1);
    ScreenLink::Open(eUIType::Review);
    return true;
}

// Gathers all newly unlocked contents into one string, so several unlocks share a single screen.
// Types A and B arrive as ",A,B", with a comma in front of the first one too.
bool OfferUnlockNotice() {
    std::string newContents;
    for (const UnlockTableData* row : AllRows<UnlockTableData>()) {
        if (row->UnlockPopupType.empty() || !Utility::Unlock(row)) continue;
        const std::string shownKey = fmt::format("UnlockContents_{}", row->ID);
        if (PlayerPrefsExt::GetObject(shownKey, false)) continue;
        PlayerPrefsExt::SetObject(shownKey, true);
        newContents += "," + row->UnlockPopupType;
    }
    if (newContents.empty()) return false;

    ScreenLink::OpenUnlockContents(newContents);
    return true;
}

bool OfferAttendance(AttendData& attendance) {
    // True means the popup has already been shown. The flags of the patrol and the event work the
    // other way round: there, true asks for the popup.
    if (attendance.IsTodayShow || !Utility::Unlock(Constant("AttendUnlockTID"))) return false;

    attendance.IsTodayShow = true;
    ScreenLink::Open(eUIType::Attend);
    return true;
}

}  // namespace

void UserDataManager::UpdateRemoteConfigData() {
    if (NotifiCtr->IsShow() && BattleLink::IsLobby()) ScreenLink::RecheckRedDot(eRedDotType::NOTIFICATION);
    SetEvents();
}

// Acts only when the record and the announcement disagree: an event runs and the player has no
// record or one of another run, or no event runs and a record is left over. In all other cases it
// returns early, so it can be called often without disturbing an open event screen.
void UserDataManager::SetEvents() {
    if (!EventMissionCtr || EventMissionCtr->IsEmptyEvent() || !Utility::IsConnectNetwork(false)) return;

    // Taken before Set, which may replace or drop the record, because the decision to close the
    // popup needs to know whether there was one.
    const auto before = UserData->EventMission;
    if (!EventMissionCtr->IsCan() && !before) return;
    if (EventMissionCtr->IsCan() && before && EventMissionCtr->IsAnnounced(*before)) return;

    EventMissionCtr->Set(*UserData);
    // An event that has ended is left to its open popup, which says so and closes when the player confirms.
    if (before && EventMissionCtr->IsCan()) ScreenLink::Close(eUIType::Event);
    ObserverManager::Instance().OnEvent<eObserverType::ActiveEvent>();
    ScreenLink::RecheckRedDot(eRedDotType::EVENT);
}

void UserDataManager::OpenPopups() {
    // The order matters: OpenNextPopup writes marks and opens screens, so it comes last, after the
    // checks that the lobby is free. The tutorial is considered only when no popup came up.
    if (!UserData || !BattleLink::IsLobby() || ScreenLink::IsPopupOnTop() || OpenNextPopup()) return;
    if (!TutorialManager::IsLoad() || !TutorialManager::Instance().IsUpdate()) TutorialManager::StartScene(true);
}

// The order is the priority. Evaluation stops at the first offer that opens a screen, so one call
// opens at most one popup, and the later offers keep their marks untouched for the next call.
bool UserDataManager::OpenNextPopup() {
    // clang-format off
    return OfferReview(*StageInfo())
        || OfferUnlockNotice()
        || OfferIf(CurPopupPackage() && !CurPopupPackage()->IsLobbAppear, eUIType::PopupPackage)
        || OfferQuickPackage()
        || OfferAttendance(*UserData->AttendData)
        || OfferIf(PatrolCtr->IsTodayShow(), eUIType::Patrol)
        || OfferIf(EventMissionCtr->IsTodayShow(), eUIType::Event)
        || OfferIf(NotifiCtr->IsShow(), eUIType::Notification);
    // clang-format on
}

bool UserDataManager::OfferQuickPackage() {
    const auto candidates = RowsWhere<PackageTableData>([this](const PackageTableData& row) {
        return row.GroupID > 0 && row.UnLock_Stage > 0 && row.UnLock_Stage < StageInfo()->StageClearCount();
    });
    const auto wasOffered = [this](const PackageTableData* row) {
        const auto purchase = GetBuyProductData(row->ID);
        return purchase && purchase->IsAppear;
    };

    // Packages are offered one per call, in the order of the candidates.
    const auto next = std::ranges::find_if_not(candidates, wasOffered);
    if (next == candidates.end()) return false;
    // If the first candidate is a once-only package, a single offer from the list ends the series:
    // with A, B and C, where A is such a package, B is not offered after A.
    if (candidates.front()->IsOnceBuy && std::ranges::any_of(candidates, wasOffered)) return false;

    const PackageTableData& package = **next;
    PurchaseRecord(package.ID, eShopType::PACKAGE);
    if (package.IsOnceBuy) ScreenLink::RefreshLobby();
    ScreenLink::OpenQuickPackage(package);
    return true;
}
