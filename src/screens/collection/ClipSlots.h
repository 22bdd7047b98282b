#pragma once

#include "ui/lists/UIBaseSlot.h"

class Activate;
class ClipData;
class Image;
class Label;
class PlayerUnitInfo;
class UIReddot;

/// A clip on the card of its grade: a stack in a list, or one of a survivor's places.
class UIClipSlot final : public UIBaseSlot {
public:
    void Set(const ClipData& data);
    /// Clips of that grade which a merge has yet to draw.
    void SetEngraft(int grade, int totalCount);
    /// A survivor's place. `lockValue` is the level that opens a locked one; `data` is null for a free one.
    void SetEquip(bool isLock, int lockValue, const ClipData* data);
    void SetEquip(const PlayerUnitInfo& wearer, int place);

    void Fields(FieldList& fields) override;

private:
    void SetCount(int count);

    Handle<Image> Icon, Bg;
    Handle<Label> Value, LockValue;
    Handle<Activate> IsSlotLock;  // the place is not open yet
    Handle<Activate> IsLock;      // optional: the clip is kept out of merges
    Handle<UIReddot> _redDot;     // optional
};

/// One of a survivor's places as a row, with what its clip does.
class UIClipDetailSlot final : public UIBaseSlot {
public:
    /// As `UIClipSlot::SetEquip`.
    void Set(bool isLock, int lockValue, const ClipData* clipData);
    void Set(const PlayerUnitInfo& wearer, int place);

    void Fields(FieldList& fields) override;

private:
    Handle<Image> _icon, _bg;
    Handle<Label> _desc, _lockValue;
    Handle<Label> _name;  // optional
    Handle<Node> _normalObj, _lockObj, _emptyObj;
};
