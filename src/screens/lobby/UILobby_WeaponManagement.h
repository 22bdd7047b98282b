#pragma once

#include "screens/lobby/ILobbyParts.h"
#include "tables/TableEnums.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/lists/UIScroll.h"

class Activate;
class Image;
class Label;
class UIBtnInfo;
class UIReddot;
class UserWeaponData;
struct WeaponTableData;

/// A box weapon's card, owned or still locked.
class UIBoxWeaponSlot final : public UIBaseSlot {
public:
    void Set(const UserWeaponData& weaponData);
    void Set(const WeaponTableData& table);
    void Fields(FieldList& fields) override;

private:
    Handle<Image> _Icon, _DimIcon;
    Handle<Activate> _IsLock;
    Handle<Label> _Lv, _ATK, _Name, _LockText;
    Handle<UIReddot> _redDot;
};

/// The lobby's weapon tab: a card for every box weapon, and a button that enchants all that can be. The button follows
/// the gear and the crystals while the tab is shown, since a popup over it can change them.
class UILobby_WeaponManagement final : public UIBaseScroll<UIBoxWeaponSlot>, public ILobbyParts {
public:
    ePartsType Type() const override { return ePartsType::WEAPON; }
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIBoxWeaponSlot& slot, int num) override;
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    void RefreshSlots();
    void RefreshAllEnchant();
    void OnCost(eCostType type, float amount);

    Handle<Label> GearValue;
    Handle<UIBtnInfo> _btnAllEnchant;
};
