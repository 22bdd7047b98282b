#pragma once

#include "player/clock/DateTime.h"
#include "ui/lists/PassSlots.h"
#include "ui/lists/UIScroll.h"

class PassData;
class Slider;
class UIBtnInfo;

/// The mission pass: its level and time left, and the rewards of each level on two tracks, both the player's own.
class UIPopupPass final : public UIScreen<eUIType::PopupPass, UIMonoScroll<UIPopupPassGroupSlot>> {
public:
    void RefreshUI(const OpenData& data) override;
    void PreDeactive() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIPopupPassGroupSlot& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    void OnClickItemSlot(bool isFree, int num);
    void OnClickAllReward();
    const PassItemTableData* ItemAt(bool isFree, int num) const;
    void ShowClaims();
    void UpdateCost();
    void InvokeRemainTime();

    Handle<Label> _title, _exp, _lv, _desc, _remainTime, _ownAdSkip, _ownCrystal, _ownBossKey;
    Handle<Slider> _slider;
    Handle<UIBtnInfo> _btnInfo;

    std::shared_ptr<PassData> _missionData;
    std::vector<int> _items;  // the levels listed: those with a premium reward
    DateTime _endTime;
};
