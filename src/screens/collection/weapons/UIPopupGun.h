#pragma once

#include "ui/UIMono.h"

class Activate;
class Image;
class Label;
class UIBtnInfo;
struct GunTableData;

/// One of the leader's guns: what unlocks it, or its level and the buttons to take it up and to level it.
class UIPopupGun final : public UIScreen<eUIType::Gun> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void SetInfo();

    Handle<Image> _icon;
    Handle<Label> _itemName, _lv, _cur, _next, _desc, _costValue, _lockText;
    Handle<Activate> _isMax, _isLock;
    Handle<Node> _equipBtn, _effParent;
    Handle<UIBtnInfo> _lvBtn;

    const GunTableData* _target = nullptr;
};
