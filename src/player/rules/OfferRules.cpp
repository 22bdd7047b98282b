// Popup packages, ad offers and the offerwall.

#include "framework/utility/Utility.h"
#include "platform/services/OfferwallService.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/links/BattleLink.h"
#include "player/links/ScreenLink.h"
#include "player/record/ShopRecords.h"
#include "player/record/UserDatas.h"
#include "services/MyAnalytics.h"

const std::shared_ptr<PopupPackageData>& UserDataManager::CurPopupPackage() const {
    return UserData->ActivePopupPackage;
}

// CompleteNum holds the number of the last step claimed, so steps open strictly in order: with 2
// claimed, only step 3 can be taken.
bool UserDataManager::IsCanRewardPopupPackage(int number) const {
    return CurPopupPackage() && CurPopupPackage()->CompleteNum == number - 1;
}

bool UserDataManager::IsCompletePopupPackage(int number) const {
    return CurPopupPackage() && CurPopupPackage()->CompleteNum >= number;
}

bool UserDataManager::OnRewardPopupPackage(const PopupPackageTableData* step) {
    if (!step || !CurPopupPackage()) return false;
    if (!IsCanRewardPopupPackage(step->Number)) {
        ScreenLink::ShowToast("PopupPackage_03");
        return false;
    }
    // Checked before anything is granted, so a failed connection leaves the step open for another
    // try.
    if (!Utility::IsConnectNetwork(true)) return false;

    RewardList rewards;
    OnAddProductItems(rewards, step->Items);
    // Closes this step and opens the following one, since IsCanRewardPopupPackage compares against
    // this number.
    CurPopupPackage()->CompleteNum = step->Number;
    ScreenLink::OpenReward(eResultType::REWARD, rewards);
    return true;
}

// Each scene type has its own delay. Without an entry the result is the latest possible time, so
// IsCanGold stays false until an entry is written.
DateTime UserDataManager::CurSceneAddGoldTime() const {
    const auto delay = UserData->GoldAdsDelay.find(BattleLink::CurSceneType());
    return delay == UserData->GoldAdsDelay.end() ? MaxDateTime : FromTicks(delay->second);
}

bool UserDataManager::IsCanGold() const {
    return ServerTime::UtcNow() >= CurSceneAddGoldTime();
}

void UserDataManager::UseGoldAds() {
    // The moment of availability is stored, not the moment of use: with a delay of 600, the entry
    // is now plus 600 seconds. A later change of the constant does not move a delay already
    // running.
    const DateTime available = ServerTime::UtcNow() + std::chrono::seconds(Constant("GoldAdsDelay"));
    UserData->GoldAdsDelay[BattleLink::CurSceneType()] = ToTicks(available);
}

// The callback runs before this returns, after the watch has been counted for the missions, and it
// may be empty.
void UserDataManager::OnShowADS(const std::function<void()>& callback, std::string_view adsName) {
    Log::Debug("Ad offer {}", adsName);
    ScreenLink::RestoreMusicVolume();
    UpdateMission(eMissionType::WATCH_AD, 1);
    if (callback) callback();
}

// Spends one skip if the player has any. False means nothing was taken.
bool UserDataManager::OnUseAdsSkip() {
    if (Balance(eCostType::AD_SKIP) <= 0) return false;
    AddCostValue(eCostType::AD_SKIP, -1);
    return true;
}

void UserDataManager::OnOfferwallReward(const OfferwallReward& reward) {
    const auto whole = [](double value) { return RoundToInt(static_cast<float>(value)); };
    // Not-a-number fails both comparisons.
    const double reported = reward.VirtualCurrencyReward;
    // The upper bound is that of float because the value is narrowed to float before rounding, and
    // a larger double has no defined conversion. Zero passes and still opens the reward screen.
    if (!(reported >= 0 && reported <= std::numeric_limits<float>::max())) return;
    const int amount = whole(reported);

    RewardList rewards;
    GrantCurrency(eCostType::CRYSTAL, amount, rewards);
    ScreenLink::OpenReward(eResultType::OFFERWAL, rewards);
    MyAnalytics::Log(fmt::format("Offerwall_Reward_{}", amount));
    MyAnalytics::Log(fmt::format("Offerwall_Revenue_{}", whole(reward.TotalRevenue)));
}
