#pragma once

#include <functional>
#include <memory>

#include "screens/collection/ClipSlots.h"
#include "screens/collection/CostumeSlots.h"
#include "tables/TableEnums.h"
#include "ui/lists/ItemSlots.h"
#include "ui/lists/UIScroll.h"

struct GunTableData;

// The lists that the survivors' screens embed. Showing an item clears its new mark, and a tap opens its popup.

/// The main guns that are not in use, the owned ones first.
class GunScroll final : public UIBaseScroll<UIIconAndTextSlot> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnSetSlot(UIIconAndTextSlot& slot, int num) override;
    void OnClickSlot(int idx) override;

private:
    std::vector<const GunTableData*> _items;
};

/// A survivor's six places for clips. It takes no taps.
class EquipClipScroll final : public UIBaseScroll<UIClipDetailSlot> {
public:
    void Refresh(std::shared_ptr<PlayerUnitInfo> target);
    void OnSetSlot(UIClipDetailSlot& slot, int num) override { slot.Set(*_selectInfo, num); }

private:
    std::shared_ptr<PlayerUnitInfo> _selectInfo;
};

/// The pieces that one survivor can wear besides their own clothes. `Sort` fills it.
class CostumScroll final : public UIBaseScroll<UICostumeSlot> {
public:
    struct Data : IUIMonoData {
        int TargetGroupID = 0;
    };

    void RefreshUI(const OpenData& data) override;
    void OnSetSlot(UICostumeSlot& slot, int num) override;
    void OnClickSlot(int idx) override;

    /// Owned before not owned, then the later rows first. With 1 the heads lead, with 2 the bodies; any other number
    /// than 0 to 2 keeps the table's order.
    void Sort(int idx);
    /// The first listed piece of that part, or null.
    const CostumTableData* GetItemData(eSkinPartType partType) const;
    const std::vector<const CostumTableData*>& Items() const { return _items; }

private:
    std::vector<const CostumTableData*> _items;
    int _targetGroupID = 0;
};

/// The clips that have a spare copy. `Sort` fills it.
class ClipScroll final : public UIBaseScroll<UIClipSlot> {
public:
    void OnSetSlot(UIClipSlot& slot, int num) override;
    void OnClickSlot(int idx) override;

    /// `value` is the `eClipPartType` that comes first.
    void Sort(int value);
    const std::vector<std::shared_ptr<ClipData>>& GetItems() const { return _items; }

    void Fields(FieldList& fields) override;

    std::function<int()> TargetGroupID;  // the survivor for whom a clip is opened; set by the screen

private:
    Handle<Activate> IsEmptyList;
    std::vector<std::shared_ptr<ClipData>> _items;
};
