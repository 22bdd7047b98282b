/*
 * Fills three shop panels from the currency table and hands their purchases to UserDataManager. In
 * the two scrolling groups, RefreshUI picks the rows, Show keeps pointers to them and SetMainItem
 * draws the leading offer. While that offer cools down, a countdown on the group's own timers
 * runs, and at its end it calls SetMainItem again, which lifts the dim without a refresh of the
 * shop. The boss key group shows a single row and has neither a scroll nor a countdown.
 */
#include "screens/shop/CurrencyGroups.h"

#include "engine/time/Timers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/core/Core.h"
#include "framework/utility/ConvertMoney.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/DateTime.h"
#include "player/clock/ServerTime.h"
#include "screens/shop/ShopCountdown.h"
#include "services/MyAnalytics.h"
#include "services/Offerwall.h"
#include "tables/TableEnums.h"
#include "tables/rows/ShopTables.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIBtnInfo.h"

namespace {

const RegisterComponent<UIShop_CrystalSlot> UIShop_CrystalSlotType("UIShop_CrystalSlot");
const RegisterComponent<UIShop_GroupCrystal> UIShop_GroupCrystalType("UIShop_GroupCrystal");
const RegisterComponent<UIShop_GroupAdSkip> UIShop_GroupAdSkipType("UIShop_GroupAdSkip");
const RegisterComponent<UIShop_GroupBossKey> UIShop_GroupBossKeyType("UIShop_GroupBossKey");

// Captures both arguments by copy, as the predicate is used after this call has returned.
auto Sells(eProductType product, eCostType price) {
    return [=](const CurrencyTableData& row) { return row.Type == product && row.Need_Type == price; };
}

// Counts only the first item of the row; a row without items gives "x0".
std::string AmountText(const CurrencyTableData& row) {
    return fmt::format("x{}", row.Items.empty() ? 0 : row.Items.front()->Value);
}

// The text gets the purchases left and then the limit: with Limits 5 and 2 bought, 3 and 5.
std::string LeftText(std::string_view key, const CurrencyTableData& row) {
    const int left = row.Limits - UserDataManager::Instance().GetBuyProductCount(row.ID);
    return TableManager::Instance().GetString(key, left, row.Limits);
}

}  // namespace

void UIShop_CrystalSlot::Set(const CurrencyTableData& table) {
    Resource::SetImage(*_icon, eAtlasType::Common, table.Icon);
    _name->SetText(TableManager::Instance().GetString(table.Name));
    _price->SetText(ConvertMoney::Format(table.Need_Value));
    if (_x2) _x2->SetActive(UserDataManager::Instance().GetBuyProductCount(table.ID) <= 0);
}

void UIShop_GroupCurrency::Show(const CurrencyTableData* mainItem, std::vector<const CurrencyTableData*> items) {
    _mainItem = mainItem;
    _items = std::move(items);
    _isAdDim->SetActive(_mainItem != nullptr);
    if (_mainItem) SetMainItem();
    // OnSetSlot reads `_items` by index, so the list has to be stored before the scroll is told
    // its length.
    RefreshScroll(static_cast<int>(_items.size()));
}

void UIShop_GroupCurrency::SetMainItem() {
    // Drops the countdown of an earlier call, which would otherwise go on writing to
    // `_adRemaining` after the text is cleared below.
    Timers::CancelAll(*this);
    const CurrencyTableData& row = *_mainItem;
    _value->SetText(AmountText(row));
    _adCount->SetText(LeftText("Shop_08", row));
    _adRemaining->SetText("");
    const auto record = UserDataManager::Instance().GetBuyProductData(row.ID);
    // Without a record the end is MinDateTime, which lies before now, so the offer is open. With
    // Limits 3, one or two purchases give the end of the cool-down, and the third gives the end of
    // the period.
    const DateTime end = record ? AvailableAgain(*record, row.BuyType, row.Limits, row.Limits_Time) : MinDateTime;
    _isAdDim->SetValue(ServerTime::UtcNow() < end);
    if (_isAdDim->Value()) InvokeUpdateTimes(*this, *_adRemaining, end, [this] { SetMainItem(); });
}

void UIShop_GroupCurrency::BuyMainItem() const {
    UserDataManager::Instance().OnBuyCurrencyItem(_mainItem);
}

void UIShop_GroupCurrency::OnClickSlot(int idx) {
    UserDataManager::Instance().OnBuyCurrencyItem(_items[idx]);
}

void UIShop_GroupCrystal::RefreshUI(const OpenData& data) {
    UIShop_GroupCurrency::RefreshUI(data);
    _offerwal->SetActive(Core::Instance().Analytics->IsOfferwal());
    // The empty list leaves this group with its ad offer alone.
    Show(FirstRow<CurrencyTableData>(Sells(eProductType::CRYSTAL, eCostType::AD)), {});
}

void UIShop_GroupCrystal::OnClick(std::string_view key) {
    if (key == "AD") BuyMainItem();
    if (key == "OFFERWAL") Offerwall::Show();
}

void UIShop_GroupAdSkip::RefreshUI(const OpenData& data) {
    UIShop_GroupCurrency::RefreshUI(data);
    Show(FirstRow<CurrencyTableData>(Sells(eProductType::AD_SKIP, eCostType::FREE)),
         RowsWhere<CurrencyTableData>(Sells(eProductType::AD_SKIP, eCostType::CRYSTAL)));
}

void UIShop_GroupAdSkip::OnClick(std::string_view key) {
    if (key == "FREE") BuyMainItem();
}

void UIShop_GroupBossKey::RefreshUI(const OpenData& data) {
    // Matches by product alone, whatever the price type. Without such a row the panel stays as it
    // was and `_item` is null.
    _item = FirstRow<CurrencyTableData>([](const auto& row) { return row.Type == eProductType::CASH_BOSS_KEY; });
    if (!_item) return;
    UIBase::RefreshUI(data);
    _buyCount->SetText(LeftText("Shop_20", *_item));
    _price->SetText(ConvertMoney::Format(_item->Need_Value));
    _productCount->SetText(AmountText(*_item));
    // Dims once the limit is reached: with Limits 3, after the third purchase.
    _btn->SetIsDim(UserDataManager::Instance().GetBuyProductCount(_item->ID) >= _item->Limits);
}

void UIShop_GroupBossKey::OnClick(std::string_view key) {
    if (key == "Buy") OnClickBuy();
}

void UIShop_GroupBossKey::OnClickBuy() const {
    UserDataManager::Instance().OnBuyCurrencyItem(_item);
}

void UIShop_CrystalSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _icon);
    fields("Name", _name);
    fields("Price", _price);
    // Set tests this handle before it uses it, and relies on the others.
    fields.Optional("X2", _x2);
}

void UIShop_GroupCurrency::Fields(FieldList& fields) {
    UIBaseScroll::Fields(fields);
    fields("Value", _value);
    fields("AdRemaining", _adRemaining);
    fields("AdCount", _adCount);
    fields("IsAdDim", _isAdDim);
}

void UIShop_GroupCrystal::Fields(FieldList& fields) {
    UIShop_GroupCurrency::Fields(fields);
    fields("Offerwal", _offerwal);
}

void UIShop_GroupBossKey::Fields(FieldList& fields) {
    UIBase::Fields(fields);
    fields("ProductCount", _productCount);
    fields("BuyCount", _buyCount);
    fields("Price", _price);
    fields("Btn", _btn);
}
