/*
 * Shows the controller's current notice with its reward items and passes a claim back to the
 * controller. The text and items are read once per refresh, while the claimed mark is read again
 * after each claim.
 */
#include "screens/daily/UIPopupNotification.h"

#include "engine/widgets/Label.h"
#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "services/NotificationController.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/ShopTables.h"
#include "ui/widgets/RedDotType.h"

namespace {

const RegisterComponent<UIPopupNotification> UIPopupNotificationType("UIPopupNotification");

}  // namespace

void UIPopupNotification::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    NotificationController& controller = *UserDataManager::Instance().NotifiCtr;
    const NoticeTableData* notice = controller.Table();
    // Without a notice the popup closes before any label is touched.
    if (!notice) return DeactiveUI(false);

    _title->SetText(TableManager::Instance().GetString(notice->Title));
    _desc->SetText(TableManager::Instance().GetString(notice->Info));
    _isReward->SetActive(notice->Reward > 0);
    // Reward is a group id, not a product id, so one notice can list several items. A value of 0
    // or less hides the reward section.
    _items = RowsWhere<ProductItemTableData>([notice](const auto& row) { return row.Group_ID == notice->Reward; });
    RefreshScroll(static_cast<int>(_items.size()));
    _getReward->SetActive(!controller.IsCanReward());
    controller.SetIsShow(false);
}

void UIPopupNotification::PreDeactive() {
    // The seen flag was cleared during the refresh; observers of the red dot hear of it only now,
    // as the popup closes.
    ObserverManager::Instance().OnEvent<eObserverType::Update_RedDot>(eRedDotType::NOTIFICATION);
}

void UIPopupNotification::OnClick(std::string_view key) {
    key == "Claim" ? OnClickReward() : UIScreen::OnClick(key);
}

void UIPopupNotification::OnSetSlot(UISlot_01& slot, int num) {
    Utility::SetItemByProductTableData(slot, *_items[num]);
}

void UIPopupNotification::OnClickReward() {
    NotificationController& controller = *UserDataManager::Instance().NotifiCtr;
    controller.OnReward();
    // The mark follows the controller's state after the call, so it stays hidden while the reward
    // can still be claimed.
    _getReward->SetActive(!controller.IsCanReward());
}

void UIPopupNotification::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Title", _title);
    fields("Desc", _desc);
    fields("IsReward", _isReward);
    fields("GetReward", _getReward);
}
