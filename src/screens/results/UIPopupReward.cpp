/*
 * Lists granted items in a grid and keeps the popup open for a first moment. `RefreshUI` either
 * starts a presentation through `Present`, or, when items are already on show, appends the new
 * ones and refills the grid while title, chest and closing time stay as they are. The cells read
 * their item from `_items` by index. `Release` empties that list, which is what makes the next
 * opening a new presentation.
 */
#include "screens/results/UIPopupReward.h"

#include "battle/flow/PlayManager.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "framework/assets/Resource.h"
#include "player/UserDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/SurvivorTables.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIPopupReward> UIPopupRewardType("UIPopupReward");

constexpr float HintTime = 0.1f;  // seconds in which the hint appears

/// Empty for a result that is not a battle's.
std::string_view ChestOf(eResultType type) {
    switch (type) {
        case eResultType::NORMAL: return "Img_Chest_Brown";
        case eResultType::RARE: return "Img_Chest_Red";
        case eResultType::EPIC: return "Img_Chest_Blue";
        default: return {};
    }
}

std::string_view TitleOf(eResultType type) {
    switch (type) {
        case eResultType::BUY: return "Shop_12";
        case eResultType::OFFERWAL: return "Shop_17";
        default: return "REWARD_000";
    }
}

bool IsCostume(const RewardData& item) {
    return item.RewardType == eRewardType::COSTUME;
}

}  // namespace

void UIPopupReward::RefreshUI(const OpenData& data) {
    // Read before the base class refreshes the screen, as it has to tell whether the popup was
    // open before this call.
    const bool wasOpen = IsActive();
    UIScreen::RefreshUI(data);

    const auto* reward = data.As<Reward::Data>();
    if (!reward) {
        // An opening without data still needs its title, its chest switch and its closing time, so
        // it presents an empty reward.
        if (!wasOpen) Present({.ResultType = eResultType::REWARD});
        return;
    }

    // The flag is raised here and not lowered by other results, so a purchase that joins a
    // battle's rewards does not cancel the end of the battle. It also holds when the battle's
    // rewards are the ones that join.
    if (!ChestOf(reward->ResultType).empty()) _endsBattle = true;
    if (_items.empty()) return Present(*reward);
    _items.insert(_items.end(), reward->Items.begin(), reward->Items.end());
    // Items that join an open list appear without the opening or chest delay.
    FillGrid(0);
}

void UIPopupReward::Present(const Reward::Data& reward) {
    _items = reward.Items;
    _resultType = reward.ResultType;
    _title->SetText(TableManager::Instance().GetString(TitleOf(_resultType)));
    _allEquipCostume->SetActive(_resultType == eResultType::BUY && !reward.IsRestore &&
                                std::ranges::any_of(_items, IsCostume));

    const std::string_view chest = ChestOf(_resultType);
    IsBoxAction->SetValue(!chest.empty());
    for (size_t i = 0; i < _boxIcons.size() && !chest.empty(); ++i) {
        // The picture numbers start at 01: for the brown chest the first icon loads
        // `Img_Chest_Brown_01` and the second `Img_Chest_Brown_02`.
        Resource::SetUiTexture(*_boxIcons[i], fmt::format("{}_{:02}", chest, i + 1));
    }
    FillGrid(chest.empty() ? OpenTime : _boxOpenTime);

    // With a `CloseDelay` of 1 this is 1.1 seconds from now, which is when the hint, delayed by 1
    // and growing for 0.1, is due to reach full size.
    ActiveTime = Time::Real() + CloseDelay + HintTime;
    Tween::KillAll(*TapToClose);
    TapToClose->SetLocalScale(0);
    Tween::Scale(*TapToClose, Vec2(1), HintTime).SetDelay(CloseDelay);
}

void UIPopupReward::FillGrid(float delay) {
    const int count = static_cast<int>(_items.size());
    PlaceGrid(*_slotLayout, count);
    _activeDelay = delay;
    RefreshScrollDO(count);
}

void UIPopupReward::Release() {
    UIScreen::Release();
    _items.clear();
    _endsBattle = false;
}

bool UIPopupReward::IsDeactiveABB() {
    return ActiveTime <= Time::Real();
}

void UIPopupReward::OnClickClose() {
    if (!IsDeactiveABB() || IsPlayingAnim()) return;
    // Taken out before closing, because `Release` resets the flag and the battle's end would then
    // be missed.
    const bool endsBattle = std::exchange(_endsBattle, false);
    DeactiveUI(true);
    if (endsBattle) PlayManager::Instance().OnEndReward();
}

void UIPopupReward::OnClick(std::string_view key) {
    if (key != "EQUIP_COSTUME") return;

    UserDataManager& user = UserDataManager::Instance();
    for (const RewardData& item : _items) {
        // Null for an item that is not a costume, which the loop then skips.
        const auto* costume = IsCostume(item) ? TableManager::Instance().GetTable<CostumTableData>(item.TID) : nullptr;
        // Equipping what is worn would take it off.
        if (costume && !user.IsEquipCostume(costume)) user.EquipCostume(costume->GroupID, costume);
    }
    _allEquipCostume->SetActive(false);
    // Called once after the loop, when all the costumes have been equipped.
    PlayManager::Instance().RefreshUnis();
}

void UIPopupReward::OnSetSlot(UIWeaponPerthnakhonSlot& slot, int num) {
    slot.Set(_items[num]);
}

void UIPopupReward::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("TapToClose", TapToClose);
    fields("Title", _title);
    fields("IsBoxAction", IsBoxAction);
    fields("BoxIcons", _boxIcons);
    fields("AllEquipCostume", _allEquipCostume);
    fields("SlotLayout", _slotLayout);
    fields("CloseDelay", CloseDelay);
    fields("BoxOpenTime", _boxOpenTime);
}
