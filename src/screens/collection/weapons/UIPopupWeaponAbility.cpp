/*
 * Shows one box weapon with its enchant price and a scrolling list of its abilities, and carries
 * out the enchant. RefreshUI chooses the weapon and writes its fixed texts and pictures; SetDatas
 * writes all that an enchant can change and runs again after each one. The list is hidden while
 * the panel's tween plays, and once it has opened ChangeScrollTarget moves to the ability reached.
 */
#include "screens/collection/weapons/UIPopupWeaponAbility.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/stats/UserWeaponData.h"
#include "player/stats/WeaponData.h"
#include "screens/collection/CollectionOpenData.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "screens/lobby/UILobby.h"
#include "tables/rows/WeaponTables.h"
#include "ui/UIManager.h"
#include "ui/UIMono.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIBtnInfo.h"

namespace {

const RegisterComponent<UIPopupWeaponAbility> UIPopupWeaponAbilityType("UIPopupWeaponAbility");

}  // namespace

void UIPopupWeaponAbility::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // Data of another type keeps the weapon chosen before; with none chosen yet, nothing is drawn.
    if (const auto* request = data.As<WeaponAbility::Data>()) SelectWeaponData = request->WeaponData;
    if (!SelectWeaponData) return;
    const WeaponTableData& row = *SelectWeaponData->Table;
    Resource::SetImage(*Icon, eAtlasType::Weapons, row.Icon_Weapon);
    Resource::SetImage(*_materialIcon, eAtlasType::Weapons, row.Icon_Weapon);
    Name->SetText(TableManager::Instance().GetString(row.Name));
    Desc->SetText(TableManager::Instance().GetString(row.Info));
    SetDatas();
}

void UIPopupWeaponAbility::SetDatas() {
    const UserDataManager& user = UserDataManager::Instance();
    const UserWeaponData& weapon = *SelectWeaponData;
    // Filled before RefreshScroll, because OnSetSlot looks up its row in `Items` by the slot's
    // number.
    Items = RowsWhere<WeaponAbilityTableData>([&](const auto& row) { return row.WeaponID == weapon.TID(); });
    RefreshScroll(static_cast<int>(Items.size()));
    Enchant->SetText(SurvivorView::LevelText(weapon.EnchantLv));
    ATK->SetText(ConvertMoney::Format(weapon.DefaultWeaponDamage()));
    NextATK->SetText(ConvertMoney::Format(weapon.NextDefaultWeaponDamage()));
    // The button is lit only when both the enchant itself and its cost are possible.
    BtnInfo->SetIsDim(!weapon.IsCanEnchant() || !weapon.IsCanEnchantCost());
    IsMax->SetValue(weapon.IsMaxEnchant());

    const WeaponEnchantTableData* price = weapon.EnchantTable;
    // Without a price row there is nothing to compare against, so the cost labels and the slider
    // are left untouched.
    if (!price) return;
    // The crystal cost is shown only for enchants that ask for some.
    CashObj->SetActive(price->Need_crystal > 0);
    WeaponStack->SetText(Utility::CountToString(weapon.StackCount, price->Need_card));
    Gear->SetText(Utility::CountToString(user.Gear(), price->Need_gear));
    Cash->SetText(Utility::CountToString(user.Cash(), price->Need_crystal));
    _materialSlider->SetMaxValue(price->Need_card);
    _materialSlider->SetValue(weapon.StackCount);
    // Holding 12 cards of a needed 20 reads "12/20".
    _materialValue->SetText(fmt::format("{}/{}", weapon.StackCount, price->Need_card));
}

// The list cannot find its place while the panel is being scaled, so it is hidden during the tweens.
bool UIPopupWeaponAbility::Play(Node* anim, bool isFirst, bool isForward) {
    Scroll->GetNode().SetActive(false);
    return UIScreen::Play(anim, isFirst, isForward);
}

void UIPopupWeaponAbility::OnComplateAni_Enable() {
    UIScreen::OnComplateAni_Enable();
    // The panel has reached its full size by now, so the list can be shown and then scrolled.
    Scroll->GetNode().SetActive(true);
    ChangeScrollTarget();
}

void UIPopupWeaponAbility::ChangeScrollTarget() {
    if (Items.empty()) return;
    // Finds the last row whose level has been reached. With needs of 1, 5 and 10 at enchant level
    // 7, rows 0 and 1 pass and the result is 1. When no row passes it stays 0, the top of the
    // list.
    size_t reached = 0;
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i]->Need_Lv <= SelectWeaponData->EnchantLv) reached = i;
    }
    OnMoveToScroll(Slots[reached]->GetNode(), *Scroll);
}

void UIPopupWeaponAbility::OnSetSlot(UIWeaponAbilitySlot& slot, int num) {
    // The first argument is true for an ability that isn't owned yet, hence the negation.
    slot.Set(!SelectWeaponData->AbilityData.IsOwn(Items[num]->ID), *Items[num]);
}

void UIPopupWeaponAbility::OnClick(std::string_view key) {
    if (key != "Enchant" || !SelectWeaponData) return;
    const auto enchanted = UserDataManager::Instance().OnEnchantWeapon(SelectWeaponData->TID());
    // A null result means that no enchant took place, and the popup stays as it is.
    if (!enchanted) return;
    if (PoolManager::IsLoad()) PoolManager::Instance().CreateLevelupUI(*_effParent);
    // The returned weapon replaces the one held before SetDatas reads it, so the new level and the
    // next price are shown.
    SelectWeaponData = enchanted;
    SetDatas();
    ChangeScrollTarget();
}

void UIPopupWeaponAbility::OnClickClose() {
    // Closing is ignored while a tween is still playing.
    if (IsPlayingAnim()) return;
    DeactiveUI(true);
    // An open lobby is redrawn, since an enchant may have changed what it shows.
    if (auto* lobby = UIManager::Instance().Get<UILobby>(); lobby && lobby->IsActive()) lobby->RefreshCurrentUI();
}

void UIPopupWeaponAbility::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Name", Name);
    fields("Enchant", Enchant);
    fields("ATK", ATK);
    fields("NextATK", NextATK);
    fields("Desc", Desc);
    fields("WeaponStack", WeaponStack);
    fields("Gear", Gear);
    fields("Cash", Cash);
    fields("MaterialValue", _materialValue);
    fields("CashObj", CashObj);
    fields("EffParent", _effParent);
    fields("MaterialSlider", _materialSlider);
    fields("Scroll", Scroll);
    fields("Icon", Icon);
    fields("MaterialIcon", _materialIcon);
    fields("BtnInfo", BtnInfo);
    fields("IsMax", IsMax);
}
