#pragma once

#include "screens/collection/ClipSlots.h"
#include "screens/collection/survivors/SurvivorOpenData.h"
#include "ui/lists/UIScroll.h"

class Image;
class Label;
class UIDetailCostumeSlot;

/// Lists where a survivor's bonuses come from: their level, their two costume pieces and their six clips. It is opened
/// with a `SurvivorDetail::Data`.
class UIPopupSurvivorDetail final : public UIScreen<eUIType::SurvivorDetail, UIMonoScroll<UIClipDetailSlot>> {
public:
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void OnSetSlot(UIClipDetailSlot& slot, int num) override { slot.Set(*_selectInfo, num); }

    void Fields(FieldList& fields) override;

private:
    Handle<Label> _title, _atk, _hp, _lv;
    Handle<Image> _icon;
    Handle<UIDetailCostumeSlot> _detailCostumSlot;  // the hidden cell that the others are copies of
    std::shared_ptr<PlayerUnitInfo> _selectInfo;
    std::vector<Handle<UIDetailCostumeSlot>> _detailCostumSlots;
};
