#pragma once

#include <functional>

#include "ui/lists/UIBaseSlot.h"

class Activate;
class Image;
class Label;
struct PassItemTableData;

/// One reward of the mission pass.
class UIPopupPassSlot final : public UIBaseSlot {
public:
    using Call = std::function<void(bool isFree, int slotNum)>;

    Call OnCall;

    /// `curLv` is the level that the player has reached.
    void Set(bool isFree, int curLv, const PassItemTableData& itemTable);
    using UIBaseSlot::OnClick;
    void OnClick(bool isFreeSlot);

    void OnButton(std::string_view) override { OnClick(_isFree); }
    void Fields(FieldList& fields) override;

private:
    Handle<Image> _icon;
    Handle<Label> _value;
    Handle<Activate> _isCanReward, _isComplete, _isNext;
    Handle<Node> _redDot;

    bool _isFree = true;
};

/// One level of the mission pass, with its reward on each track.
class UIPopupPassGroupSlot final : public UIBaseSlot {
public:
    /// A track without an item at this level shows no cell.
    void Set(const UIPopupPassSlot::Call& onCall, int curLv, int level, const PassItemTableData* freeItem,
             const PassItemTableData* buyItem);

    void Fields(FieldList& fields) override;

private:
    Handle<UIPopupPassSlot> _freeSlot, _buySlot;
    Handle<Label> _lv;
    Handle<Activate> _isActive;
};
