/*
 * Draws the mission pass one level at a time, as a free and a paid cell side by side. The group
 * hands both cells its own `SlotNum`, the player's level and the click listener; each cell then
 * asks `UserDataManager` whether its reward was taken. A click reports the track and that shared
 * position.
 */
#include "ui/lists/PassSlots.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "tables/rows/DailyTables.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIPopupPassSlot> PassSlotType("UIPopupPassSlot");
const RegisterComponent<UIPopupPassGroupSlot> PassGroupSlotType("UIPopupPassGroupSlot");

}  // namespace

void UIPopupPassSlot::Set(bool isFree, int curLv, const PassItemTableData& itemTable) {
    const UserDataManager& user = UserDataManager::Instance();
    const bool isTaken = user.IsGetPassItem(&itemTable);
    const bool isReached = curLv >= itemTable.Level;
    // Kept for `OnButton`, which is not told the track.
    _isFree = isFree;
    _isCanReward->SetValue(isReached && !isTaken);
    _isComplete->SetValue(isTaken);
    _isNext->SetValue(!isReached);
    // Stricter than `_isCanReward`: on the paid track the dot also needs a bought pass. At level 5
    // without the pass, an untaken paid reward of level 5 shows as reached but has no dot.
    _redDot->SetActive(isReached && !isTaken && (isFree || user.IsBuyPass()));

    // The states above are drawn even without an item; the icon and amount then stay as they were.
    if (!itemTable.Item) return;
    int amount = 0;
    std::string icon, survivorIcon;
    eAtlasType atlas = eAtlasType::Common;
    Utility::TryGetProductItem(*itemTable.Item, amount, icon, atlas, survivorIcon);
    // `None` means that the icon is a texture of its own and not part of an atlas.
    if (atlas == eAtlasType::None) {
        Resource::SetUiTexture(*_icon, icon);
    } else {
        Resource::SetImage(*_icon, atlas, icon);
    }
    _value->SetText(amount > 0 ? ConvertMoney::Format(amount) : "");
}

void UIPopupPassSlot::OnClick(bool isFreeSlot) {
    // A copy, since the listener refreshes the list and so replaces itself.
    if (const Call call = OnCall) call(isFreeSlot, SlotNum);
}

void UIPopupPassSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _icon);
    fields("Value", _value);
    fields("IsCanReward", _isCanReward);
    fields("IsComplete", _isComplete);
    fields("IsNext", _isNext);
    fields("RedDot", _redDot);
}

void UIPopupPassGroupSlot::Set(const UIPopupPassSlot::Call& onCall, int curLv, int level,
                               const PassItemTableData* freeItem, const PassItemTableData* buyItem) {
    const auto fill = [&](UIPopupPassSlot& cell, bool isFree, const PassItemTableData* item) {
        cell.SetActive(item != nullptr);
        if (!item) return;
        cell.OnCall = onCall;
        // Must precede any click, since the cell reports this number and not one of its own.
        cell.SlotNum = SlotNum;
        cell.Set(isFree, curLv, *item);
    };
    fill(*_freeSlot, true, freeItem);
    fill(*_buySlot, false, buyItem);
    _isActive->SetValue(curLv >= level);
    _lv->SetText(std::to_string(level));
}

void UIPopupPassGroupSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("FreeSlot", _freeSlot);
    fields("BuySlot", _buySlot);
    fields("Lv", _lv);
    fields("IsActive", _isActive);
}
