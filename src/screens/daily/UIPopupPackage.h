#pragma once

#include "player/clock/DateTime.h"
#include "ui/lists/ItemSlots.h"
#include "ui/lists/UIScroll.h"

class Activate;
struct PopupPackageTableData;

/// One step of a popup package.
class UIPopupPackageItemSlot final : public UIBaseSlot {
public:
    SlotEvent OnCallInfo;

    void Set(const PopupPackageTableData& step, bool isLast);
    void OnButton(std::string_view key) override { key == "Info" ? OnCallInfo(SlotNum) : OnClick(); }
    void Fields(FieldList& fields) override;

private:
    std::vector<Handle<UISlot_01>> _itemSlots;
    std::vector<Handle<Activate>> _arrows;  // to the next step: rightwards, downwards, leftwards
    Handle<Activate> _isCan, _isFree;
    Handle<Node> _isComplete, _isRedDot;
};

/// The popup package on offer: steps that are taken in order before its time runs out.
class UIPopupPackage final : public UIScreen<eUIType::PopupPackage, UIMonoScroll<UIPopupPackageItemSlot>> {
public:
    void RefreshUI(const OpenData& data) override;
    void PreDeactive() override;
    void OnSetSlot(UIPopupPackageItemSlot& slot, int num) override;
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    void OnClickInfo(int idx) const;
    void InvokeRemainTime();

    Handle<Label> _title, _adRemaining;

    std::vector<const PopupPackageTableData*> _items;
    DateTime _activeTime;
};
