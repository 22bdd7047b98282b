#pragma once

#include <limits>
#include <vector>

#include "screens/RewardOpenData.h"
#include "ui/lists/ItemSlots.h"
#include "ui/lists/UIScroll.h"

class Activate;
class GridLayout;

/// Shows whatever the rules have granted. What is granted while it is open joins its list. A battle's rewards come out
/// of a chest, and closing the popup on them ends that battle's scene.
class UIPopupReward final : public UIScreen<eUIType::Reward, UIMonoScroll<UIWeaponPerthnakhonSlot>> {
public:
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    bool IsDeactiveABB() override;
    void OnClickClose() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIWeaponPerthnakhonSlot& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    void Present(const Reward::Data& reward);
    void FillGrid(float delay);

    Handle<Node> TapToClose;  // appears when the popup may be closed
    Handle<Label> _title;
    Handle<Activate> IsBoxAction;
    std::vector<Handle<Image>> _boxIcons;  // the chest, shut and open
    Handle<Node> _allEquipCostume;
    Handle<GridLayout> _slotLayout;
    float CloseDelay = 1;    // seconds
    float _boxOpenTime = 0;  // seconds until the chest is open and the cells follow

    eResultType _resultType = eResultType::REWARD;
    RewardList _items;                                       // empty while it is closed
    bool _endsBattle = false;                                // a battle's rewards are among them
    double ActiveTime = std::numeric_limits<double>::max();  // the real time from which it may close
};
