#pragma once

#include <memory>
#include <vector>

#include "ui/hud/UIBaseHUD.h"

class Activate;
class Animator;
class CarBoxInfo;
class UIBtnInfo;
class UIEnchantWeaponSlot;
class UIExpUpWeaponSlot;
class UILevelUpWeaponSlot;
class UIUpgradeSlot;
class UIWeaponSlot;

/// The buttons that follow a box of the car in the lobby, with everything that gold buys for it: a weapon while it is
/// empty; then that weapon's next step, the box's own upgrade and a survivor's seat.
class UIWeaponGroupSlot final : public UIBaseHUD {
public:
    std::shared_ptr<CarBoxInfo> BoxInfo;  // set by its creator

    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    bool IsStopUpdate() const override;
    bool IsTargetGone() const override;
    void MyUpdate() override;
    void OnClick(std::string_view key) override;

    /// Fills the whole widget.
    void Set();
    /// Shows and fills the one of the three weapon panels that applies.
    void RefreshWeaponSlot();
    /// Dims what `ownGold` does not pay for.
    void OnUpdateGold(int ownGold);

    void Fields(FieldList& fields) override;

private:
    void Listen(bool isListening);
    void RefreshBoxUpgrade(bool isMax);
    void RefreshSeatButton(int ownGold);
    /// Plays "Bought" when the box has gained in worth since the last look, whichever screen the purchase was made on.
    void AnswerPurchase();

    Handle<Activate> IsBuy;  // on while the box has no weapon
    std::vector<Handle<UIWeaponSlot>> BuySlots;
    Handle<UIUpgradeSlot> BoxUpgrade;
    Handle<UIExpUpWeaponSlot> WeaponExp;
    Handle<UILevelUpWeaponSlot> WeaponLevel;
    Handle<UIEnchantWeaponSlot> WeaponEnchant;
    Handle<UIBtnInfo> BatchObj;
    Handle<Animator> _motion;

    float _worth = 0;  // gold
};
