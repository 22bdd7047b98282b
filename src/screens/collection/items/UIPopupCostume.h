#pragma once

#include "ui/UIMono.h"

class Image;
class Label;
class UIBtnInfo;
struct CostumTableData;

/// One costume piece: its bonuses, and the buttons to wear it, take it off or buy it.
class UIPopupCostume final : public UIScreen<eUIType::Costume> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void SetInfos();

    Handle<Label> _title, _atk, _own, _desc, _lock;
    Handle<Image> _icon, _who;
    Handle<UIBtnInfo> _equipBtn, _unEquipBtn, _buyBtn;
    Handle<Node> _lockObj;

    int _targetGroupID = 0;
    const CostumTableData* _targetTable = nullptr;
};
