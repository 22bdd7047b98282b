#pragma once

#include "engine/scene/Node.h"
#include "player/clock/DateTime.h"
#include "ui/IButtonListener.h"

class Image;
class Label;

/// The button of the popup package on offer, with its countdown. It shows while the package has a step left to claim.
class UILobby_PopupPack final : public Component, public IButtonListener {
public:
    static void OnClick();
    void OnButton(std::string_view) override { OnClick(); }

    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void InvokeRemainTime();

    Handle<Image> _icon;
    Handle<Label> _remainTime;
    Handle<Node> _obj;
    DateTime _activeTime;  // the end of the countdown
};
