#pragma once

#include "ui/UIMono.h"

class Activate;
class ClipData;
class Image;
class Label;
class UIBtnInfo;

/// One owned clip: what it does and for which weapons, its lock and, for a survivor, the button that puts it on or off.
class UIPopupClip final : public UIScreen<eUIType::Clip> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void ShowButtons();
    void ShowWeapons();

    Handle<Image> _icon, _bg;
    std::vector<Handle<Image>> _weaponIcons;
    Handle<Activate> _isLock, _isEmptyWeapon;
    Handle<UIBtnInfo> _btnEquip;
    Handle<Node> _btnUnEquip, _btnChange;
    Handle<Label> _name, _desc;

    std::shared_ptr<ClipData> _clipData;
    int _targetGroupID = 0;
};
