#pragma once

#include "tables/TableEnums.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/lists/UIScroll.h"

class Image;
class Label;
struct ClipTableData;

/// One kind of clip in the catalogue.
class UIClipCollectionSlot final : public UIBaseSlot {
public:
    /// `state` is as `ClipData::IsFirstGetClip` gives it.
    void Set(int state, const ClipTableData& table);
    void SetIsSelect(bool isSelect) { _select->SetActive(isSelect); }
    void Fields(FieldList& fields) override;

private:
    Handle<Image> Icon, Bg;
    Handle<Node> _redDot, _select;
};

/// One grade of the selected clip. Its `SlotNum` is the grade.
class UIClipCollection_TapSlot final : public UIBaseSlot {
public:
    void Set(std::string_view icon, int grade);
    void SetIsSelect(bool isSelect) { _select->SetActive(isSelect); }
    void Fields(FieldList& fields) override;

private:
    Handle<Image> _icon, _bg;
    Handle<Node> _select;
};

/// The catalogue of clips, with what each does at each grade. The first find of a kind pays crystals here, once.
class UIPopupClipCollection final : public UIScreen<eUIType::ClipCollection, UIMonoScroll<UIClipCollectionSlot>> {
public:
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void PreDeactive() override;
    /// Sorts first: waiting rewards, then what has been found, then the rest.
    void RefreshScroll(int createCount) override;
    void OnSetSlot(UIClipCollectionSlot& slot, int num) override;
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    void SetDetails(const ClipTableData& row);
    void OnTap(int grade);

    Handle<Label> _ownCash, _selectClipName, _selectClipDesc;
    Handle<UIClipCollection_TapSlot> _btnTapSlot;
    Handle<Node> _cashPos;

    std::vector<Handle<UIClipCollection_TapSlot>> _tapSlots;  // from grade 1 up
    std::vector<const ClipTableData*> _items;
    int _selectItemIdx = 0;
};
