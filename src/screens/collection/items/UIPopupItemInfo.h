#pragma once

#include "ui/UIMono.h"

class Label;

/// A tooltip beside an item, which keeps itself inside its parent. A tap anywhere closes it.
class UIPopupItemInfo final : public UIScreen<eUIType::ItemInfo> {
public:
    void RefreshUI(const OpenData& data) override;
    void Fields(FieldList& fields) override;

private:
    Handle<Label> _text;
    Handle<Node> _moveTf;
    Vec2 _offset;  // from the item to the middle of the box
};
