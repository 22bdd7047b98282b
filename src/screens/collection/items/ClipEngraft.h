#pragma once

#include "screens/collection/ClipSlots.h"
#include "ui/lists/UIScroll.h"

class ClipData;

/// What a merge would use up, and how many clips of which grades it would make.
class UIPopupClipEngraft final : public UIScreen<eUIType::EngraftClip, UIMonoScroll<UIClipSlot>> {
public:
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIClipSlot& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    void AddInput(const std::shared_ptr<ClipData>& copy);
    void OnClickEngraft();

    Handle<Node> _resultParent;
    Handle<UIClipSlot> _resultPrefab;

    std::vector<Handle<UIClipSlot>> _resultSlots;
    std::vector<std::shared_ptr<ClipData>> _items;  // copies, not the player's own records
};

/// What a merge has made. A tap opens the clip, where it can be locked.
class UIPopupEngraftClipResult final : public UIScreen<eUIType::EngraftClipResult, UIMonoScroll<UIClipSlot>> {
public:
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void OnSetSlot(UIClipSlot& slot, int num) override;
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    void ShowLocks();

    Handle<GridLayout> _slotLayout;
    std::vector<std::shared_ptr<ClipData>> _items;  // copies, which count only what was made
};
