/*
 * Fills the weapon panels of a box from the figures passed to `Set`. The panels keep no state
 * beyond their widgets, so `Set` has to be called again whenever gold, level or price changes.
 * Where a panel knows a level cap, reaching it replaces the price with MAX and lifts the dimming,
 * as there is nothing left to afford. `Fields` ties the handles to named template fields, and
 * `Set` relies on them being filled.
 */
#include "ui/hud/BoxWidgetPanels.h"

#include "battle/flow/PlayManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/utility/ConvertMoney.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/UserWeaponData.h"
#include "player/stats/WeaponData.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIWeaponSlot> UIWeaponSlotType("UIWeaponSlot");
const RegisterComponent<UIUpgradeSlot> UIUpgradeSlotType("UIUpgradeSlot");
const RegisterComponent<UIExpUpWeaponSlot> UIExpUpWeaponSlotType("UIExpUpWeaponSlot");
const RegisterComponent<UILevelUpWeaponSlot> UILevelUpWeaponSlotType("UILevelUpWeaponSlot");
const RegisterComponent<UIEnchantWeaponSlot> UIEnchantWeaponSlotType("UIEnchantWeaponSlot");

// The price is ignored at the cap, so callers may pass whatever figure they have.
std::string PriceText(bool isMax, double price) {
    return isMax ? "MAX" : ConvertMoney::Format(price);
}

}  // namespace

void UIWeaponSlot::Set(const WeaponTableData& table, int ownGold) {
    // Gold equal to the price is enough: with a price of 100, 99 dims the slot and 100 does not.
    SetIsDim(ownGold < table.NeedGold);
    CostValue->SetText(ConvertMoney::Format(table.NeedGold));
    Resource::SetImage(*Icon, eAtlasType::Weapons, table.Icon_Weapon);
}

void UIWeaponSlot::Fields(FieldList& fields) {
    fields("CostValue", CostValue);
    fields("Icon", Icon);
    fields("DimObj", DimObj);
}

void UIUpgradeSlot::Set(bool isMax, int lv, std::string_view typeName, float typeValue, float costValue, int ownGold) {
    Lv->SetText(fmt::format("LV.{}", lv));
    TypeName->SetText(typeName);
    TypeValue->SetText(ConvertMoney::Format(typeValue));
    CostValue->SetText(PriceText(isMax, costValue));
    // The cap is tested first, so a leftover price can never dim a finished upgrade.
    SetIsDim(!isMax && static_cast<float>(ownGold) < costValue);
    MaxObj->SetActive(isMax);
}

void UIUpgradeSlot::Fields(FieldList& fields) {
    fields("Lv", Lv);
    fields("TypeName", TypeName);
    fields("TypeValue", TypeValue);
    fields("CostValue", CostValue);
    fields("DimObj", DimObj);
    fields("MaxObj", MaxObj);
}

// This hides the base's `Set`, which is not virtual. A call through a `UIUpgradeSlot` reference
// would leave the marks as they were.
void UIExpUpWeaponSlot::Set(bool isMax, int lv, int exp, std::string_view typeName, float typeValue, float costValue,
                            int ownGold) {
    UIUpgradeSlot::Set(isMax, lv, typeName, typeValue, costValue, ownGold);
    // With five icons and `exp` 2, icons 0 and 1 light up and the rest go out. An `exp` beyond the
    // number of icons simply lights them all.
    for (int i = 0; i < std::ssize(UpgradeIcons); ++i) UpgradeIcons[i]->SetActive(i < exp);
}

void UIExpUpWeaponSlot::Fields(FieldList& fields) {
    UIUpgradeSlot::Fields(fields);
    fields("UpgradeIcons", UpgradeIcons);
}

void UILevelUpWeaponSlot::Set(const CarBoxInfo& boxInfo) {
    // The box must hold a weapon, since `SelectWeapon` is dereferenced untested.
    const WeaponData& weapon = *boxInfo.SelectWeapon;
    const int level = weapon.Level();
    const bool isMax = level >= weapon.UserWeaponData->MaxLevel();
    const int price = boxInfo.WeaponLevelupCostValue();
    // With a cap of 10, level 9 reads "9 > 10" and level 10 reads "Lv.10" beside a price of MAX.
    _Level->SetText(isMax ? fmt::format("Lv.{}", level) : fmt::format("{} > {}", level, level + 1));
    _CostValue->SetText(PriceText(isMax, price));
    SetIsDim(!isMax && PlayManager::Instance().GetOwnGold() < price);
    MaxObj->SetActive(isMax);
}

void UILevelUpWeaponSlot::SetIsDim(bool isDim) {
    _IsDim->SetValue(isDim);
}

void UILevelUpWeaponSlot::Fields(FieldList& fields) {
    fields("Level", _Level);
    fields("CostValue", _CostValue);
    fields("IsDim", _IsDim);
    fields("MaxObj", MaxObj);
}

void UIEnchantWeaponSlot::Set(const WeaponData& weapon) {
    _CurLevel->SetText(fmt::format("Lv.{}", weapon.Level()));
    _NextLevel->SetText(fmt::format("Lv.{}", weapon.Level() + 1));
    // Dimmed unless both the enchant itself and its cost are possible. The cost is asked about
    // only when the first holds.
    SetIsDim(!weapon.UserWeaponData->IsCanEnchant() || !weapon.UserWeaponData->IsCanEnchantCost());
}

void UIEnchantWeaponSlot::SetIsDim(bool isDim) {
    _IsDim->SetValue(isDim);
}

void UIEnchantWeaponSlot::Fields(FieldList& fields) {
    fields("CurLevel", _CurLevel);
    fields("NextLevel", _NextLevel);
    fields("IsDim", _IsDim);
}
