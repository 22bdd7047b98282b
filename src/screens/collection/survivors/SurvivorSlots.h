#pragma once

#include <functional>
#include <vector>

#include "ui/lists/UIBaseSlot.h"

class Activate;
class ClipData;
class Image;
class Label;
class PlayerUnitInfo;
class Slider;
class UIReddot;
class UnitModel;
struct SurvivorTableData;
struct UnitLvupData;

/// One of the six clip places on a survivor's card.
class UIMiniClipSlot final : public UIBaseSlot {
public:
    /// `clipData` is null for a free place.
    void Set(bool isLock, const ClipData* clipData);

    void Fields(FieldList& fields) override;

private:
    Handle<Node> Empty;
    Handle<Activate> IsLock;
    Handle<Image> Icon, Bg;
};

/// A survivor's card in the lobby's tab.
class UISurvivorSlot final : public UIBaseSlot {
public:
    void Init(int num, SlotEvent clickEvent) override;
    void Release() override;

    /// An owned survivor, who is no longer new once shown. `isNewClip`: some clip has not been looked at.
    void Set(bool isNewClip, PlayerUnitInfo& unitInfo);
    /// One who has yet to join.
    void Set(const SurvivorTableData& table);

    void Fields(FieldList& fields) override;

private:
    Handle<Label> Name, Lv, StackValue, LockValue;
    Handle<::Slider> Slider;
    Handle<Node> PosTf;  // the model's parent
    Handle<Activate> IsLock, IsMax;
    Handle<Node> SlotParent;
    Handle<UIMiniClipSlot> _clipSlot;  // the hidden cell that the others are copies of
    Handle<UIReddot> _redDot;
    Handle<UnitModel> _leaderModel;
    std::vector<Handle<UIMiniClipSlot>> clipSlots;
};

/// A survivor's portrait in the picker.
class UISurvivorIconSlot final : public UIBaseSlot {
public:
    void Set(bool isRecommend, bool isLock, const SurvivorTableData& table);
    void Set(bool isRecommend, const PlayerUnitInfo& unitInfo);
    void SetSelect(bool isSelected) { _selectedObj->SetActive(isSelected); }

    void Fields(FieldList& fields) override;

    std::function<bool(int survivorTID)> OnIsSelect;

private:
    Handle<Image> _icon;
    Handle<Label> _lv, _lockValue;
    Handle<Activate> _lockObj;
    Handle<Node> _selectedObj, _recommendObj;
};

/// A survivor's figures before and after a level-up.
class UISurvivorLvupSlot final : public UIBaseSlot {
public:
    void Set(const UnitLvupData& result);

    void Fields(FieldList& fields) override;

private:
    Handle<Label> _prevLv, _prevATK, _prevHP, _nowLv, _nowATK, _nowHP;
    Handle<Image> _icon;
    Handle<Node> _effParent;
};
