/*
 * Decides whether the remotely chosen notice is shown and pays its reward once. Both stored keys
 * contain the notice's id, so a new id starts unseen and unclaimed. The seen mark also holds the
 * remote version: a new version shows the same notice again but does not pay it again.
 */
#include "services/NotificationController.h"

#include "framework/core/Core.h"
#include "platform/PreferenceStore.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/UserDatas.h"
#include "services/MyAnalytics.h"
#include "tables/TableManager.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/ShopTables.h"

namespace {

const MyAnalytics& Remote() {
    return *Core::Instance().Analytics;
}

std::string SeenKey() {
    return fmt::format("NewNotification_{}", Remote().NotificationTID());
}

// Notice 7 gives "Notifi_7". RemoteRecords rejects coupons whose key starts with this prefix, so a
// coupon cannot use up a notice's claim.
std::string RewardKey() {
    return fmt::format("{}{}", NotificationController::Key, Remote().NotificationTID());
}

bool IsClaimed() {
    return UserDataManager::Instance().UserData->CanCouponKey(RewardKey());
}

std::vector<const ProductItemTableData*> ItemsOf(const NoticeTableData& notice) {
    return TableManager::Instance().GetSearchListcsTable<ProductItemTableData>(
        [&](const ProductItemTableData& item) { return item.Group_ID == notice.Reward; });
}

}  // namespace

bool NotificationController::IsCan() const {
    return Remote().IsNotification() && Table();
}

bool NotificationController::IsShow() const {
    return IsCan() && PreferenceStore::Get().GetString(SeenKey()) != Remote().Version();
}

void NotificationController::SetIsShow(bool) {
    PreferenceStore::Get().SetString(SeenKey(), Remote().Version());
}

const NoticeTableData* NotificationController::Table() const {
    return TableManager::Instance().GetTable<NoticeTableData>(Remote().NotificationTID());
}

bool NotificationController::IsCanReward() const {
    // The row is tested before ItemsOf dereferences it, so the order of these conditions matters.
    return Remote().NotificationTID() > 0 && !IsClaimed() && Table() && !ItemsOf(*Table()).empty();
}

bool NotificationController::OnReward() {
    // IsCan also proves that the row exists, which the dereference below relies on.
    if (!IsCan() || IsClaimed()) return false;

    UserDataManager& user = UserDataManager::Instance();
    RewardList rewards;
    user.OnAddProductItems(rewards, ItemsOf(*Table()));
    // Recording the key makes the next call return false.
    user.UserData->AddCouponKeys(RewardKey());
    ScreenLink::OpenReward(eResultType::REWARD, rewards);
    return true;
}
