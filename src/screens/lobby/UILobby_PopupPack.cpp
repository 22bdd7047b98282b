/*
 * Shows or hides the lobby button according to the player's current popup package and runs its
 * countdown. Each refresh copies the package's end time and starts a tick that repeats every
 * second until that time is reached. A refresh runs on enable and again on each package event, so
 * it cancels the pending tick first; otherwise two countdowns would run side by side.
 */
#include "screens/lobby/UILobby_PopupPack.h"

#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/ShopRecords.h"
#include "screens/daily/DailyCommon.h"
#include "ui/UIManager.h"
#include "ui/widgets/ContentGates.h"

using namespace std::chrono_literals;

namespace {

const RegisterComponent<UILobby_PopupPack> UILobby_PopupPackType("UILobby_PopupPack");

// A step counts as left when its number is above `CompleteNum`: in a group with steps 1 to 3, a
// count of 2 leaves step 3, and a count of 3 leaves nothing.
bool HasStepLeft(const PopupPackageData& package) {
    return FirstRow<PopupPackageTableData>([&](const PopupPackageTableData& step) {
        return step.Group_ID == package.Table->Item_Group_ID && step.Number > package.CompleteNum;
    });
}

}  // namespace

void UILobby_PopupPack::OnEnable() {
    // Without a player record there is no subscription either, so later package events do not
    // reach this button until it is enabled again.
    if (!HasPlayerRecord()) return;
    Refresh();
    // Also while it is hidden: a package that is armed in this lobby pops up first, and gets its button as it closes.
    ObserverManager::Instance().AddListener<eObserverType::PopupPackage>(this, &UILobby_PopupPack::Refresh);
}

void UILobby_PopupPack::OnDisable() {
    Timers::CancelAll(*this);
    if (!ObserverManager::IsLoad()) return;
    ObserverManager::Instance().RemoveListener<eObserverType::PopupPackage>(this, &UILobby_PopupPack::Refresh);
}

void UILobby_PopupPack::Refresh() {
    Timers::CancelAll(*this);
    const std::shared_ptr<PopupPackageData>& package = UserDataManager::Instance().CurPopupPackage();
    _obj->SetActive(package && HasStepLeft(*package));
    // An active button implies a package, so the lines below may dereference the pointer.
    if (!_obj->IsActive()) return;

    Resource::SetImage(*_icon, eAtlasType::Common, package->Table->Icon);
    _activeTime = package->ActiveTime();
    InvokeRemainTime();
}

void UILobby_PopupPack::InvokeRemainTime() {
    const TimeSpan left = _activeTime - ServerTime::UtcNow();
    // No further tick is scheduled once the time is up, so the button stays hidden until the next
    // `Refresh`.
    if (left <= 0s) return _obj->SetActive(false);

    _remainTime->SetText(CountdownText("RemainTime", left));
    Timers::After(*this, "InvokeRemainTime", 1, [this] { InvokeRemainTime(); });
}

void UILobby_PopupPack::OnClick() {
    if (UserDataManager::Instance().CurPopupPackage()) UIManager::Instance().ActiveUI(eUIType::PopupPackage);
}

void UILobby_PopupPack::Fields(FieldList& fields) {
    fields("Icon", _icon);
    fields("RemainTime", _remainTime);
    fields("Obj", _obj);
}
