/*
 * Shows one gacha before it is drawn, and the items that a draw gave. Both popups take their table
 * row from the open data, keep the earlier one when the data holds none, and leave purchases to
 * UserDataManager. The result popup runs on a clock: RefreshUI fills the scroll, gets the length
 * of the pop-in from it, and derives from that both the moment from which closing and drawing
 * again are allowed and the timer that fades the buttons in.
 */
#include "screens/shop/GachaPopups.h"

#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "framework/assets/Resource.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "screens/RewardOpenData.h"
#include "screens/collection/CollectionOpenData.h"
#include "tables/TableEnums.h"
#include "tables/TableManager.h"
#include "tables/rows/ClipTables.h"
#include "ui/UIManager.h"
#include "ui/UIMono.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIPopupGachaBoxInfo> UIPopupGachaBoxInfoType("UIPopupGachaBoxInfo");
const RegisterComponent<UIPopupGachaReward> UIPopupGachaRewardType("UIPopupGachaReward");

constexpr int TenDraws = 10;
constexpr float FadeTime = 0.1f;  // seconds

void ShowPrices(const GachaTableData& row, Label& once, Label& ten) {
    once.SetText(ConvertMoney::Format(row.Need_Value));
    // Widened to double before the multiplication, so that the product is not held to the range of
    // the price's own type; a price of 300 gives 3000.
    ten.SetText(ConvertMoney::Format(static_cast<double>(row.Need_Value) * TenDraws));
}

}  // namespace

std::string_view ChestOf(eClipPartType type) {
    switch (type) {
        case eClipPartType::LEADER: return "Img_Chest_Yellow";
        case eClipPartType::MELEE: return "Img_Chest_Reddish";
        case eClipPartType::MIDRANGE: return "Img_Chest_Olive";
        case eClipPartType::LONGRANGE: return "Img_Chest_Violet";
        default: return "Img_Chest_Blue";
    }
}

void UIPopupGachaBoxInfo::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    if (const auto* request = data.As<GachaBox::UIData>()) _gachaTable = request->GachaTable;
    if (!_gachaTable) return;
    const GachaTableData& row = *_gachaTable;
    const UserDataManager& user = UserDataManager::Instance();
    const TableManager& tables = TableManager::Instance();
    _title->SetText(tables.GetString(row.Name));
    Resource::SetImage(*_icon, eAtlasType::Common, row.Icon);
    ShowPrices(row, *_oncePrice, *_tenPrice);
    _isAd->SetValue(row.Need_Type == eCostType::AD);
    _adCount->SetText(fmt::format("{}/{}", row.Limits - user.GetBuyProductCount(row.ID), row.Limits));
    // Without a pity count the row's own text is shown; otherwise the text gets the draws so far
    // in the gacha's group, and that count.
    _desc->SetText(row.GachaCount_04 <= 0
                       ? tables.GetString(row.Info)
                       : tables.GetString("Shop_09", user.GachaCount(row.GroupID), row.GachaCount_04));
    RefreshScroll(static_cast<int>(row.Rates().size()));
}

void UIPopupGachaBoxInfo::OnClick(std::string_view key) {
    if (key != "ONCE" && key != "ADS" && key != "TEN") return UIScreen::OnClick(key);
    if (_gachaTable) UserDataManager::Instance().OnBuyGachaItem(key == "TEN", _gachaTable);
}

void UIPopupGachaBoxInfo::OnSetSlot(UIGachaRateSlot& slot, int num) {
    slot.Set(num + 1, _gachaTable->Rates()[num]);
}

void UIPopupGachaReward::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    if (const auto* draw = data.As<Gacha::Data>()) {
        _items = draw->Items;
        _gachaTable = draw->GachaTable;
    }
    _isRetryBtns->SetValue(false);
    // Has to come before the scroll is filled, since OnSetSlot puts its sounds on the same timers
    // and would lose them.
    Timers::CancelAll(*this);
    RefreshScroll(0);
    const float duration = RefreshScrollDO(static_cast<int>(_items.size()));
    for (Node* show : _tweenAnims) {
        show->SetActive(false);
        show->SetActive(true);
    }
    if (_gachaTable) {
        for (size_t i = 0; i < _boxIcons.size(); ++i) {
            Resource::SetUiTexture(*_boxIcons[i], fmt::format("{}_{:02}", ChestOf(_gachaTable->Type), i + 1));
        }
        ShowPrices(*_gachaTable, *_oncePrice, *_tenPrice);
    }

    // A fade left from the draw before would go on raising the alpha that is set to 0 here.
    Tween::KillAll(*_gachaBtn);
    _gachaBtn->Alpha = 0;
    ActiveTime = Time::Real() + duration;
    // Starts early by the length of the fade, so that the buttons are fully shown just as input
    // opens: with a pop-in of 1.5 seconds the fade runs from 1.4 to 1.5.
    Timers::After(*this, duration - FadeTime, [this] { EndAnim(); });
}

void UIPopupGachaReward::OnSetSlot(UIWeaponPerthnakhonSlot& slot, int num) {
    slot.Set(_items[num]);
    const bool isPrized = _items[num].Grade >= static_cast<int>(eGradeType::EPIC);
    // A slot may have no shine. The value is set in both cases, so that a slot used again does not
    // keep that of an earlier item.
    if (auto* shine = slot.GetNode().Get<Activate>()) shine->SetValue(isPrized);
    // The sounds are spaced like the items: the first plays after `_activeDelay`, the fourth three
    // PopInTime later. The lambda holds only the flag, so it does not need `_items` when it runs.
    Timers::After(*this, _activeDelay + num * PopInTime,
                  [isPrized] { GameSoundManager::Instance().Play2D(isPrized ? "jackpot" : "card_flip"); });
}

void UIPopupGachaReward::EndAnim() {
    Tween::Fade(*_gachaBtn, 1, FadeTime);
    _isRetryBtns->SetValue(_gachaTable && _gachaTable->Need_Type == eCostType::CRYSTAL);
}

void UIPopupGachaReward::Release() {
    UIScreen::Release();
    _items.clear();
}

// False until the first refresh, as ActiveTime starts at the largest double.
bool UIPopupGachaReward::IsDeactiveABB() {
    return ActiveTime <= Time::Real();
}

void UIPopupGachaReward::OnClickClose() {
    if (IsDeactiveABB()) UIScreen::OnClickClose();
}

void UIPopupGachaReward::OnClick(std::string_view key) {
    if (key != "ONCE" && key != "TEN") return UIScreen::OnClick(key);
    // A tap that comes too early is dropped, not passed on to the base.
    if (IsDeactiveABB()) UserDataManager::Instance().OnBuyGachaItem(key == "TEN", _gachaTable);
}

void UIPopupGachaReward::OnClickSlot(int idx) {
    if (const auto owned = UserDataManager::Instance().GetOwnClipData(_items[idx].TID, _items[idx].Grade)) {
        UIManager::Instance().ActiveUI(eUIType::Clip, Clip::Data{.Target = owned});
    }
}

void UIPopupGachaBoxInfo::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Title", _title);
    fields("Desc", _desc);
    fields("OncePrice", _oncePrice);
    fields("AdCount", _adCount);
    fields("TenPrice", _tenPrice);
    fields("Icon", _icon);
    fields("IsAd", _isAd);
}

void UIPopupGachaReward::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("OncePrice", _oncePrice);
    fields("TenPrice", _tenPrice);
    fields("GachaBtn", _gachaBtn);
    fields("IsRetryBtns", _isRetryBtns);
    fields("BoxIcons", _boxIcons);
    fields("TweenAnims", _tweenAnims);
}
