/*
 * Draws the shop's gachas from the gacha table and opens the box popup for the one tapped; nothing
 * is bought here. RefreshUI splits the shop rows into main offers and listed ones, SetMainSlot
 * draws the main offers, and the scroll draws the rest. While the ad offer is dimmed, a countdown
 * on the group's timers runs, and at its end it calls SetMainSlot again. Taps find their row in
 * the same two lists.
 */
#include "screens/shop/UIShop_GroupGacha.h"

#include "engine/time/Timers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/utility/ConvertMoney.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/DateTime.h"
#include "player/clock/ServerTime.h"
#include "screens/RewardOpenData.h"
#include "screens/shop/ShopCountdown.h"
#include "tables/rows/ClipTables.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIShop_GacahaSlot> UIShop_GacahaSlotType("UIShop_GacahaSlot");
const RegisterComponent<UIShop_GroupGacha> UIShop_GroupGachaType("UIShop_GroupGacha");

void OpenBox(const GachaTableData* row) {
    // Takes the null that MainRow gives when no main offer has the price.
    if (row) UIManager::Instance().ActiveUI(eUIType::GachaBox, GachaBox::UIData{.GachaTable = row});
}

bool IsWaiting(const GachaTableData& row) {
    const auto record = UserDataManager::Instance().GetBuyProductData(row.ID);
    // Without a record the offer does not wait. A used-up limit waits whatever the time; below the
    // limit the cool-down decides.
    return record && (record->BuyCount >= row.Limits || ServerTime::UtcNow() < record->AddSec(row.Limits_Time));
}

}  // namespace

void UIShop_GacahaSlot::Set(const GachaTableData& table) {
    Resource::SetImage(*_icon, eAtlasType::Common, table.Icon);
    _name->SetText(TableManager::Instance().GetString(table.Name));
    _price->SetText(ConvertMoney::Format(table.Need_Value));
}

void UIShop_GroupGacha::RefreshUI(const OpenData& data) {
    UIBaseScroll::RefreshUI(data);
    _baseItems = RowsWhere<GachaTableData>([](const auto& row) { return row.IsShop && !row.IsList; });
    _items = RowsWhere<GachaTableData>([](const auto& row) { return row.IsShop && row.IsList; });
    // A tap on the slot takes the same way as the key "CASH".
    _mainSlot->SetOnClickEvent([this](int) { OnClick("CASH"); });
    SetMainSlot();
    RefreshScroll(static_cast<int>(_items.size()));
}

void UIShop_GroupGacha::SetMainSlot() {
    Timers::CancelAll(*this);
    for (const GachaTableData* row : _baseItems) {
        if (row->Need_Type == eCostType::AD) {
            SetAdOffer(*row);
            continue;
        }
        _mainSlot->Set(*row);
        const int drawn = UserDataManager::Instance().GachaCount(row->GroupID);
        _desc->SetText(TableManager::Instance().GetString(row->Info, drawn, row->GachaCount_04));
    }
}

void UIShop_GroupGacha::SetAdOffer(const GachaTableData& row) {
    const auto record = UserDataManager::Instance().GetBuyProductData(row.ID);
    // A missing record counts as no purchase: Limits 5 then reads "5/5", and after two purchases
    // "3/5".
    _adCount->SetText(fmt::format("{}/{}", row.Limits - (record ? record->BuyCount : 0), row.Limits));
    // A row of type NONE gets MinDateTime as its end, which has passed, so it is neither dimmed
    // nor counted down.
    const bool isLimited = record && row.BuyType != eBuyLimitedType::NONE;
    const DateTime end = isLimited ? AvailableAgain(*record, row.BuyType, row.Limits, row.Limits_Time) : MinDateTime;
    _isAdDim->SetValue(ServerTime::UtcNow() < end);
    if (_isAdDim->Value()) InvokeUpdateTimes(*this, *_remainTime, end, [this] { SetMainSlot(); });
}

const GachaTableData* UIShop_GroupGacha::MainRow(eCostType price) const {
    // The projection is a member of the row while the list holds pointers; std::ranges::find
    // invokes it through them. The result is an iterator to a pointer, so one `*` gives the row's
    // address.
    const auto row = std::ranges::find(_baseItems, price, &GachaTableData::Need_Type);
    return row == _baseItems.end() ? nullptr : *row;
}

void UIShop_GroupGacha::OnClick(std::string_view key) {
    if (key == "CASH") OpenBox(MainRow(eCostType::CRYSTAL));
    // A tap while the ad offer waits does nothing.
    if (const GachaTableData* row = MainRow(eCostType::AD); key == "AD" && row && !IsWaiting(*row)) OpenBox(row);
}

void UIShop_GroupGacha::OnClickSlot(int idx) {
    OpenBox(_items[idx]);
}

void UIShop_GacahaSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _icon);
    fields("Name", _name);
    fields("Price", _price);
}

void UIShop_GroupGacha::Fields(FieldList& fields) {
    UIBaseScroll::Fields(fields);
    fields("MainSlot", _mainSlot);
    fields("Desc", _desc);
    fields("AdCount", _adCount);
    fields("RemainTime", _remainTime);
    fields("IsAdDim", _isAdDim);
}
