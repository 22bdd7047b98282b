// Balances, and the granting of reward lists.

#include "framework/events/ObserverManager.h"
#include "framework/options/LocalGameData.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "player/tutorial/TutorialManager.h"
#include "ui/UIType.h"

namespace {

// Both kinds of boss key become one reward type, so the kind is lost: AddRewardItems credits
// BOSS_KEY as free keys.
eRewardType RewardTypeOf(eCostType currency) {
    switch (currency) {
        case eCostType::CRYSTAL: return eRewardType::CASH;
        case eCostType::GEAR: return eRewardType::GEAR;
        case eCostType::AD_SKIP: return eRewardType::AD_SKIP;
        case eCostType::FREE_BOSS_KEY:
        case eCostType::CASH_BOSS_KEY: return eRewardType::BOSS_KEY;
        default: return eRewardType::NONE;
    }
}

}  // namespace

float UserDataManager::Balance(eCostType type) const {
    const auto balance = UserData->OwnCost.find(type);
    return balance == UserData->OwnCost.end() ? 0 : balance->second;
}

int UserDataManager::Gear() const {
    return FloorToInt(Balance(eCostType::GEAR));
}

int UserDataManager::Cash() const {
    return FloorToInt(Balance(eCostType::CRYSTAL));
}

int UserDataManager::AdSkipCount() const {
    return FloorToInt(Balance(eCostType::AD_SKIP));
}

int UserDataManager::BossKeyFreeCount() const {
    return FloorToInt(Balance(eCostType::FREE_BOSS_KEY));
}

int UserDataManager::BossKeyCashCount() const {
    return FloorToInt(Balance(eCostType::CASH_BOSS_KEY));
}

int UserDataManager::BossKeyTotalCount() const {
    // Added before rounding, so halves of 0.5 in both balances make one key, where the sum of the
    // two separate counts would be 0.
    return FloorToInt(Balance(eCostType::FREE_BOSS_KEY) + Balance(eCostType::CASH_BOSS_KEY));
}

// The real balance already holds what is still flying across the screen. With 100 owned and 30 on
// the way, Balance is 130 and this gives 100, rising as the shares land.
float UserDataManager::ShownBalance(eCostType type) const {
    const auto flying = DummyOwnCost.find(type);
    return Balance(type) - (flying == DummyOwnCost.end() ? 0 : flying->second);
}

bool UserDataManager::IsCanBossKeyADS() const {
    return BossStageInfo()->IsCanADS;
}

void UserDataManager::OnBossKeyADS() {
    AddCostValue(eCostType::FREE_BOSS_KEY, 1);
    BossStageInfo()->IsCanADS = false;
}

void UserDataManager::AddCostValue(eCostType type, float amount, bool isRefreshUI) {
    const auto balance = UserData->OwnCost.find(type);
    // A currency without an entry is ignored, not created. Nothing stops the balance from going
    // below zero either, so the price is checked by the caller, as TryPay does.
    if (balance == UserData->OwnCost.end()) return;

    balance->second += amount;
    if (amount < 0) ArmPopupPackage(type);
    if (isRefreshUI) ObserverManager::Instance().OnEvent<eObserverType::Update_COST>(type, balance->second);
}

bool UserDataManager::TryPay(eCostType type, int price) {
    // Compared in whole units, the way the counts are reported: 9.9 does not pay a price of 10.
    if (FloorToInt(Balance(type)) < price) {
        ScreenLink::ShowCostToast(type);
        return false;
    }
    AddCostValue(type, -price);
    return true;
}

void UserDataManager::ArmPopupPackage(eCostType spent) {
    if (spent != eCostType::CRYSTAL && spent != eCostType::GEAR) return;
    // A package that is still current is not replaced, and a running tutorial is not interrupted.
    // IsLoad is asked before Instance is used.
    if (CurPopupPackage() || (TutorialManager::IsLoad() && TutorialManager::Instance().IsDoing())) return;

    const auto kind = spent == eCostType::GEAR ? eAppearPackageType::POPUP_GEAR : eAppearPackageType::POPUP_CRYSTAL;
    const auto* package = FirstRow<PackageTableData>([&](const PackageTableData& row) {
        // The comparison is strict: an UnLock_Stage of 5 needs a clear count of 6. The first
        // matching row in the table wins.
        return row.AppearType == kind && row.UnLock_Stage < StageInfo()->StageClearCount();
    });
    if (!package) return;

    UserData->ActivePopupPackage = std::make_shared<PopupPackageData>(package);
    // A gear package opens at once; a crystal package is only stored as the active one.
    if (spent == eCostType::GEAR) ScreenLink::Open(eUIType::PopupPackage);
}

// Credits the whole amount immediately and lets the counter catch up. EndUI_AddCostValue has to be
// called with each share that lands, or ShownBalance stays low.
void UserDataManager::StartUI_AddGetCostValue(eCostType type, Vec2 start, Vec2 end, float amount, int count) {
    // Keeps the division below from dividing by zero.
    count = std::max(count, 1);
    DummyOwnCost[type] += amount;
    // The refresh is off because the event would send the full balance before anything has landed.
    AddCostValue(type, amount, false);

    const float share = amount / count;
    if (share <= 0) Log::Error("Error Cost value:{}/ Count:{}", amount, count);
    for (int i = 0; i < count; ++i) ScreenLink::FlyCrystal(start, end, share);
}

void UserDataManager::EndUI_AddCostValue(eCostType type, float amount) {
    // The shares do not add up exactly, and the least remainder would leave the counter one short.
    constexpr float RoundingError = 0.01f;
    float& flying = DummyOwnCost[type];
    flying -= amount;
    // Ten split three ways leaves a tiny rest after the third landing, which is dropped here. A
    // value below zero is reset too, so surplus landings cannot lift the shown balance above the
    // real one.
    if (flying < RoundingError) flying = 0;
    ObserverManager::Instance().OnEvent<eObserverType::Update_COST>(type, ShownBalance(type));
}

void UserDataManager::AddRewardData(RewardList& rewards, eRewardType type, int amount, int tid, int grade) {
    const auto match = std::ranges::find_if(rewards, [&](const RewardData& entry) {
        // A tid or grade of zero or less matches whatever the entry has. Two draws of clip 7 in
        // grade 2 become one entry with Value 2, while grade 3 of it gets its own.
        return entry.RewardType == type && (tid <= 0 || entry.TID == tid) && (grade <= 0 || entry.Grade == grade);
    });
    if (match == rewards.end()) {
        // The fields run type, tid, grade, amount, which is not the order of the parameters.
        rewards.push_back({type, tid, grade, amount});
    } else {
        match->Value += amount;
    }
}

// Pays at once and notes the amount for display. Passing the same list to AddRewardItems
// afterwards would pay it a second time.
void UserDataManager::GrantCurrency(eCostType type, int amount, RewardList& rewards) {
    AddCostValue(type, amount);
    AddRewardData(rewards, RewardTypeOf(type), amount);
}

void UserDataManager::AddRewardItems(const RewardList& rewards, bool isRefreshUI) {
    for (const RewardData& reward : rewards) {
        switch (reward.RewardType) {
            case eRewardType::GEAR: AddCostValue(eCostType::GEAR, reward.Value, isRefreshUI); break;
            case eRewardType::CASH: AddCostValue(eCostType::CRYSTAL, reward.Value, isRefreshUI); break;
            case eRewardType::BOSS_KEY: AddCostValue(eCostType::FREE_BOSS_KEY, reward.Value, isRefreshUI); break;
            case eRewardType::AD_SKIP: AddCostValue(eCostType::AD_SKIP, reward.Value, isRefreshUI); break;
            case eRewardType::SURVIVOR: AddSurvivorUnit(reward.TID, reward.Value); break;
            case eRewardType::GUN: AddGun(reward.TID); break;
            case eRewardType::COSTUME:
                MarkCostumeNew(reward.TID);
                AddCostume(reward.TID);
                break;
            // CLIP entries end up here on purpose of the flow: AddClip lists a clip that the draw
            // has stored already.
            default: break;
        }
    }
}

void UserDataManager::ChangeToGear(int count, RewardList& rewards) {
    const int gear = BossStageInfo()->DropGear() + GearForCards(count);
    AddCostValue(eCostType::GEAR, gear);
    AddRewardData(rewards, eRewardType::GEAR, gear);
}

int UserDataManager::GearForCards(int count) {
    return count * LocalGameData::Value().MaxWeaponsForGearValue;
}
