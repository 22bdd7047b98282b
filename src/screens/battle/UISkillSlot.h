#pragma once

#include <string_view>

#include "ui/lists/UIBaseSlot.h"

class Image;
class Label;

/// A skill button of the battle screen. Its `SlotNum` is the id of its sub-weapon or box weapon.
class UISkillSlot final : public UIBaseSlot {
public:
    /// It starts dimmed.
    void Set(std::string_view icon, int costValue);
    void SetIsDim(bool isDim);

    void Fields(FieldList& fields) override;

private:
    Handle<Image> Icon;
    Handle<Node> Dim;
    Handle<Node> _ready;  // shown whenever `Dim` is not
    Handle<Label> CostValue;
};
