/*
 * Builds the weapon tab from the weapon table and the player's own records. The slot number is an
 * index into the table's rows both when a card is filled and when it is tapped, so the two agree
 * on the weapon. Whether the player has a record for that row decides between the owned and the
 * locked look. The state of the enchant button is asked from the player's data on a full refresh
 * and on cost events, which are followed from `RefreshUI` until `Release`.
 */
#include "screens/lobby/UILobby_WeaponManagement.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/stats/UserWeaponData.h"
#include "player/stats/WeaponData.h"
#include "screens/collection/CollectionOpenData.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "tables/TableEnums.h"
#include "tables/rows/WeaponTables.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/RedDotType.h"
#include "ui/widgets/UIBtnInfo.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<UIBoxWeaponSlot> UIBoxWeaponSlotType("UIBoxWeaponSlot");
const RegisterComponent<UILobby_WeaponManagement> UILobby_WeaponManagementType("UILobby_WeaponManagement");

}  // namespace

// The owned look. Both overloads write the lock switch, so one card can change from a locked
// weapon to an owned one and back.
void UIBoxWeaponSlot::Set(const UserWeaponData& weaponData) {
    _IsLock->SetValue(false);
    Resource::SetImage(*_Icon, eAtlasType::Weapons, weaponData.Table->Icon_Weapon);
    _Name->SetText(TableManager::Instance().GetString(weaponData.Table->Name));
    _Lv->SetText(SurvivorView::LevelText(weaponData.EnchantLv));
    _ATK->SetText(ConvertMoney::Format(weaponData.DefaultWeaponDamage()));
    _redDot->ShowRedDotByWeapon(weaponData, {eRedDotType::WEAPON_NEW, eRedDotType::WEAPON_LVUP});
}

void UIBoxWeaponSlot::Set(const WeaponTableData& table) {
    _IsLock->SetValue(true);
    Resource::SetImage(*_DimIcon, eAtlasType::Weapons, table.Icon_Weapon);
    _Name->SetText(TableManager::Instance().GetString(table.Name));
    // The lock text names a cleared stage as the condition, with the stage taken from the weapon's
    // row.
    _LockText->SetText(UserDataManager::Instance().GetLockText(eUnlockType::STAGE_CLEAR, table.UnlockStage));
}

void UILobby_WeaponManagement::RefreshUI(const OpenData& data) {
    UIBaseScroll::RefreshUI(data);
    RefreshSlots();
    ObserverManager::Instance().AddListener<eObserverType::Update_COST>(this, &UILobby_WeaponManagement::OnCost);
}

void UILobby_WeaponManagement::Release() {
    UIBaseScroll::Release();
    if (ObserverManager::IsLoad())
        ObserverManager::Instance().RemoveListener<eObserverType::Update_COST>(this, &UILobby_WeaponManagement::OnCost);
}

void UILobby_WeaponManagement::RefreshSlots() {
    // The count is the table's and not that of the owned weapons, so locked ones get a card too.
    RefreshScroll(static_cast<int>(AllRows<WeaponTableData>().size()));
    GearValue->SetText(ConvertMoney::Format(UserDataManager::Instance().Gear()));
    RefreshAllEnchant();
}

void UILobby_WeaponManagement::RefreshAllEnchant() {
    _btnAllEnchant->SetIsDim(!UserDataManager::Instance().IsCanWeaponEnchant());
}

void UILobby_WeaponManagement::OnCost(eCostType type, float) {
    // The amount is ignored, because the button's state is worked out afresh from the player's
    // data.
    if (type == eCostType::GEAR || type == eCostType::CRYSTAL) RefreshAllEnchant();
}

void UILobby_WeaponManagement::OnSetSlot(UIBoxWeaponSlot& slot, int num) {
    const WeaponTableData& row = *AllRows<WeaponTableData>()[num];
    const auto owned = UserDataManager::Instance().GetUserWeaponData(row.ID);
    if (!owned) return slot.Set(row);
    slot.Set(*owned);
    // This comes after `Set`, which hands the record to the red dot while it still counts as new.
    // With the flag cleared first, the mark for a new weapon would have nothing to go by.
    owned->SetIsNew(false);
}

void UILobby_WeaponManagement::OnClickSlot(int idx) {
    // A weapon without a record has no abilities to open, so a tap on a locked card does nothing.
    if (const auto owned = UserDataManager::Instance().GetUserWeaponData(AllRows<WeaponTableData>()[idx]->ID)) {
        UIManager::Instance().ActiveUI(eUIType::PopupWeaponAbility, WeaponAbility::Data{.WeaponData = owned});
    }
}

void UILobby_WeaponManagement::OnClick(std::string_view key) {
    // Tested again at the tap, so that refusing it does not depend on the button being dimmed.
    if (key != "AllEnchant" || !UserDataManager::Instance().IsCanWeaponEnchant()) return;
    UserDataManager::Instance().OnAllEnchantWeapons();
    // The cards show level and attack, so the whole tab is redrawn and not just the button.
    RefreshSlots();
}

void UIBoxWeaponSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _Icon);
    fields("DimIcon", _DimIcon);
    fields("IsLock", _IsLock);
    fields("Lv", _Lv);
    fields("ATK", _ATK);
    fields("Name", _Name);
    fields("LockText", _LockText);
    fields("RedDot", _redDot);
}

void UILobby_WeaponManagement::Fields(FieldList& fields) {
    UIBaseScroll::Fields(fields);
    fields("GearValue", GearValue);
    fields("BtnAllEnchant", _btnAllEnchant);
}
