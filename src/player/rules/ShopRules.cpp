// Purchase limits, gachas, currency offers and the granting of product items.

#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "ui/UIType.h"
#include "ui/widgets/RedDotType.h"

namespace {

// A ten pull costs ten single draws and yields eleven.
constexpr int TenPullPrice = 10;  // in single draws
constexpr int TenPullDraws = 11;
constexpr std::array<int, 6> PityWeights{0, 0, 0, 10000, 0, 0};  // EPIC

/// Whether a gacha or currency row has reached its limit or is still cooling down.
template <class Row>
bool IsSoldOut(const Row& row, const std::shared_ptr<BuyProductData>& purchase) {
    // No record means the row was never bought, so neither limit nor cooldown can apply.
    if (!purchase) return false;
    if (row.BuyType != eBuyLimitedType::NONE && purchase->BuyCount >= row.Limits) return true;
    // The cooldown is tested for rows without a purchase limit too.
    return ServerTime::UtcNow() < purchase->AddSec(row.Limits_Time);
}

void CountPurchase(BuyProductData& purchase, int count) {
    purchase.BuyCount += count;
    // Each purchase moves the time stamp, not just the first one.
    purchase.BuyTicksUTC = ToTicks(ServerTime::UtcNow());
}

}  // namespace

std::shared_ptr<BuyProductData> UserDataManager::GetBuyProductData(int tid) const {
    return FirstRecord(UserData->BuyProducts, [tid](const BuyProductData& purchase) { return purchase.TID == tid; });
}

int UserDataManager::GetBuyProductCount(int tid) const {
    const auto purchase = GetBuyProductData(tid);
    return purchase ? purchase->BuyCount : 0;
}

bool UserDataManager::IsCanBuyProductDataByGroup(int groupID) const {
    // One package that has reached its limit blocks its whole group. Records of other shop types
    // are passed over, because their IDs do not refer to package rows.
    return std::ranges::none_of(UserData->BuyProducts, [groupID](const auto& purchase) {
        const auto* row = purchase->ShopType == eShopType::PACKAGE ? RowOf<PackageTableData>(purchase->TID) : nullptr;
        return row && row->GroupID == groupID && purchase->BuyCount >= row->Limits;
    });
}

// Finds the record or adds an empty one. The shop type is applied only to a new record. The
// reference stays valid when the list grows, because the list holds pointers to the records.
BuyProductData& UserDataManager::PurchaseRecord(int tid, eShopType shopType) {
    if (const auto purchase = GetBuyProductData(tid)) return *purchase;

    BuyProductData& purchase = *UserData->BuyProducts.emplace_back(std::make_shared<BuyProductData>());
    purchase.ShopType = shopType;
    purchase.TID = tid;
    return purchase;
}

int UserDataManager::GachaCount(int groupID) const {
    // A lookup with find, since the subscript operator would insert a counter for a group never
    // drawn from.
    const auto counter = UserData->GachaCount_01.find(groupID);
    return counter == UserData->GachaCount_01.end() ? 0 : counter->second;
}

bool UserDataManager::OnBuyGachaItem(bool isTen, const GachaTableData* row) {
    if (!row || IsSoldOut(*row, GetBuyProductData(row->ID))) return false;
    // Both the normal and the pity weights must have clips to draw, and this is tested before
    // payment, so the player is not charged for a draw that cannot be made.
    if (!CanDrawClips(row->Type, row->Rates()) || (row->GachaCount_04 > 0 && !CanDrawClips(row->Type, PityWeights))) {
        Log::Error("The gacha {} lacks clips to draw", row->ID);
        return false;
    }

    if (row->Need_Type == eCostType::AD) {
        // The callback keeps the row pointer, not a copy of the row.
        OnShowADS([=, this] { BuyGachaItem(isTen, row); }, "Gacha");
        return true;
    }
    // With a Need_Value of 30, a single draw costs 30 and a ten pull 300.
    const int price = row->Need_Value * (isTen ? TenPullPrice : 1);
    // Crystals are the only currency charged here; any other type goes straight on to the draw.
    if (row->Need_Type == eCostType::CRYSTAL && !TryPay(eCostType::CRYSTAL, price)) return false;
    BuyGachaItem(isTen, row);
    return true;
}

void UserDataManager::BuyGachaItem(bool isTen, const GachaTableData* row) {
    const int draws = isTen ? TenPullDraws : 1;
    // Only ad gachas leave a purchase record here. A ten pull counts as 11 towards the limit.
    if (row->Need_Type == eCostType::AD) CountPurchase(PurchaseRecord(row->ID, eShopType::GACHA), draws);

    bool isPity = false;
    if (row->GachaCount_04 > 0) {
        // Rows of the same group share one counter.
        int& counter = UserData->GachaCount_01[row->GroupID];
        counter += draws;
        isPity = counter >= row->GachaCount_04;
        // The surplus is carried over: with a threshold of 50 and a counter of 45, a ten pull
        // reaches 56, triggers the pity and leaves 6.
        if (isPity) counter -= row->GachaCount_04;
    }

    RewardList rewards;
    // The last draw is kept apart because it alone can use the pity weights. A ten pull makes ten
    // normal draws and then this one; a single pull makes none here.
    AddGachaClips(row->Type, draws - 1, row->Rates(), rewards, row->ID);
    AddGachaClips(row->Type, 1, isPity ? PityWeights : row->Rates(), rewards, row->ID);

    ScreenLink::RecheckRedDot(eRedDotType::CLIP_COLLECTION);
    ScreenLink::Close(eUIType::GachaBox);
    ScreenLink::OpenGachaReward(rewards, *row);
    ScreenLink::RefreshLobby();
}

void UserDataManager::OnBuyCurrencyItem(const CurrencyTableData* row) {
    if (!row || IsSoldOut(*row, GetBuyProductData(row->ID))) return;
    // The ad branch returns at once, so the purchase is made by the callback and the price checks
    // below are skipped.
    if (row->Need_Type == eCostType::AD) return OnShowADS([=, this] { BuyCurrencyItem(row); }, "AD");
    if (row->Need_Type == eCostType::FREE && !Utility::IsConnectNetwork(true)) return;
    if (row->Need_Type == eCostType::CRYSTAL && !TryPay(eCostType::CRYSTAL, row->Need_Value)) return;
    BuyCurrencyItem(row);
}

void UserDataManager::BuyCurrencyItem(const CurrencyTableData* row) {
    BuyProductData& purchase = PurchaseRecord(row->ID, eShopType::CRYSTAL);
    CountPurchase(purchase, 1);
    // The record was opened as a crystal purchase; the product decides where it really belongs.
    // This runs on each purchase, so an existing record is filed anew as well.
    switch (row->Type) {
        case eProductType::CRYSTAL: purchase.ShopType = eShopType::CRYSTAL; break;
        case eProductType::FREE_BOSS_KEY:
        case eProductType::CASH_BOSS_KEY: purchase.ShopType = eShopType::KEY; break;
        case eProductType::AD_SKIP: purchase.ShopType = eShopType::AD_SKIP; break;
        default: break;
    }
    ScreenLink::RecheckRedDot(eRedDotType::SHOP);

    RewardList rewards;
    ScreenLink::OpenReward(eResultType::BUY, OnAddProductItems(rewards, row->Items));
    ScreenLink::RefreshLobby();
}

RewardList& UserDataManager::OnAddProductItems(RewardList& rewards,
                                               std::span<const ProductItemTableData* const> items) {
    for (const ProductItemTableData* item : items) {
        // Empty slots in an item list are allowed and skipped.
        if (item) AddProductItem(*item, rewards);
    }
    // Once after the whole list, not for each item. Returning the same list lets the caller pass
    // it straight to the reward screen.
    RefreshEnergyBonus();
    return rewards;
}

// The meaning of Value depends on the type: an amount for currencies and weapon cards, a number of
// draws for the survivor gacha, and an ID for a single survivor or a costume.
void UserDataManager::AddProductItem(const ProductItemTableData& item, RewardList& rewards) {
    switch (item.Type) {
        case eProductType::CRYSTAL: GrantCurrency(eCostType::CRYSTAL, item.Value, rewards); break;
        case eProductType::GEAR: GrantCurrency(eCostType::GEAR, item.Value, rewards); break;
        case eProductType::AD_SKIP: GrantCurrency(eCostType::AD_SKIP, item.Value, rewards); break;
        case eProductType::FREE_BOSS_KEY: GrantCurrency(eCostType::FREE_BOSS_KEY, item.Value, rewards); break;
        case eProductType::CASH_BOSS_KEY: GrantCurrency(eCostType::CASH_BOSS_KEY, item.Value, rewards); break;
        case eProductType::AD_REMOVE: AddRewardData(rewards, eRewardType::AD_REMOVE, 0); break;
        case eProductType::GACHA_CLIP: AddClipsOfGacha(item.Value, 1, rewards); break;
        case eProductType::GACHA_WEAPONE:
            // Cards that no weapon could take come back as leftover and are paid as gear, with an
            // entry of its own in the reward list.
            if (const int leftover = AddWeapon(item.Value, UpgradableWeapons(), rewards); leftover > 0) {
                AddCostValue(eCostType::GEAR, GearForCards(leftover));
                rewards.push_back({.RewardType = eRewardType::GEAR, .Value = GearForCards(leftover)});
            }
            break;
        case eProductType::SURVIVOR_GACHA: {
            const auto candidates = UpgradableSurvivors();
            // With no survivor left to upgrade, the whole amount becomes gear, and the return
            // leaves the function, not just the switch.
            if (candidates.empty()) return ChangeToGear(item.Value, rewards);
            // The candidates are collected once and serve all draws, so the same survivor can come
            // up several times.
            for (int i = 0; i < item.Value; ++i) {
                const SurvivorTableData* survivor = PickOne(candidates);
                AddSurvivorUnit(survivor->ID, 1);
                AddSurvivorByItems(survivor, rewards);
            }
            break;
        }
        case eProductType::SURVIVOR:
            AddSurvivorUnit(item.Value, 1);
            AddSurvivorByItems(RowOf<SurvivorTableData>(item.Value), rewards);
            break;
        case eProductType::COSTUME:
            MarkCostumeNew(item.Value);
            AddCostume(item.Value, &rewards);
            break;
        default: Log::Error("unDefind error {}", EnumName(item.Type)); break;
    }
}
