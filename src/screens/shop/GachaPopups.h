#pragma once

#include "player/record/RewardData.h"
#include "ui/lists/ItemSlots.h"
#include "ui/lists/UIScroll.h"

class Activate;
class CanvasGroup;
class Image;
class Label;
struct GachaTableData;
enum class eClipPartType;

/// The chest that a gacha of this kind drops and opens: a texture, to which "_01" (shut) and "_02" (open) are added.
/// The shop shows each crate as the Common icon of the same chest, "Icon" in place of "Img"; `check` holds it to that.
std::string_view ChestOf(eClipPartType type);

/// One gacha: its odds, the way to its pity and its prices. A draw replaces it with the result.
class UIPopupGachaBoxInfo final : public UIScreen<eUIType::GachaBox, UIMonoScroll<UIGachaRateSlot>> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIGachaRateSlot& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    Handle<Label> _title, _desc, _oncePrice, _adCount, _tenPrice;
    Handle<Image> _icon;
    Handle<Activate> _isAd;

    const GachaTableData* _gachaTable = nullptr;
};

/// The crate bursts open and the draws pop out one by one. Until the last is out it takes no input; then it offers
/// another draw, if the gacha is paid with crystals.
class UIPopupGachaReward final : public UIScreen<eUIType::GachaReward, UIMonoScroll<UIWeaponPerthnakhonSlot>> {
public:
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    bool IsDeactiveABB() override;
    void OnClickClose() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIWeaponPerthnakhonSlot& slot, int num) override;
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    void EndAnim();

    Handle<Label> _oncePrice, _tenPrice;
    Handle<CanvasGroup> _gachaBtn;
    Handle<Activate> _isRetryBtns;
    std::vector<Handle<Image>> _boxIcons;   // the crate, shut and open
    std::vector<Handle<Node>> _tweenAnims;  // whatever plays on them starts again with each draw

    RewardList _items;
    const GachaTableData* _gachaTable = nullptr;
    double ActiveTime = std::numeric_limits<double>::max();  // the real time from which it takes input
};
