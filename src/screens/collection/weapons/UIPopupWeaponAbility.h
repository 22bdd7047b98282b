/*
 * Ties the enchant popup to the scrolling base, which calls OnSetSlot to fill each ability cell
 * from `Items`.
 */
#pragma once

#include "ui/lists/ItemSlots.h"
#include "ui/lists/UIScroll.h"

class Activate;
class Image;
class Label;
class ScrollView;
class Slider;
class UIBtnInfo;
class UserWeaponData;
struct WeaponAbilityTableData;

/// One owned box weapon: its attack, the price of its next enchant, and the abilities that its levels bring.
class UIPopupWeaponAbility final : public UIScreen<eUIType::PopupWeaponAbility, UIMonoScroll<UIWeaponAbilitySlot>> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClickClose() override;
    bool Play(Node* anim, bool isFirst, bool isForward) override;
    void OnComplateAni_Enable() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIWeaponAbilitySlot& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    // Rebuilds `Items` and every value that an enchant changes; needs `SelectWeaponData` to be
    // set.
    void SetDatas();
    void ChangeScrollTarget();

    Handle<Label> Name, Enchant, ATK, NextATK, Desc, WeaponStack, Gear, Cash, _materialValue;
    Handle<Node> CashObj, _effParent;
    Handle<Slider> _materialSlider;
    Handle<ScrollView> Scroll;
    Handle<Image> Icon, _materialIcon;
    Handle<UIBtnInfo> BtnInfo;
    Handle<Activate> IsMax;

    // Null until the popup is first opened with a weapon, and replaced by the result of each
    // successful enchant.
    std::shared_ptr<UserWeaponData> SelectWeaponData;
    // Table rows that this class doesn't own, in the same order as the slots.
    std::vector<const WeaponAbilityTableData*> Items;
};
