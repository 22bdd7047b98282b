/*
 * Gives list cells their position, node name and click listeners; `Init` sets the position first,
 * because the default name is built from it.
 */
#include "ui/lists/UIBaseSlot.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"

void UIBaseSlot::Init(int num, SlotEvent clickEvent) {
    SlotNum = num;
    IsInit = true;
    ClickEvent = std::move(clickEvent);
    GetNode().SetName(PrefabName());
}

// Both call a copy, since the listener may refresh the list and so replace itself.

void UIBaseSlot::OnClick() {
    if (const SlotEvent event = ClickEvent) event(SlotNum);
}

void UIBaseSlot::OnClickUp() {
    if (const SlotEvent event = ClickUpEvent) event(SlotNum);
}

const std::string& UIBaseSlot::PrefabName() {
    // Built once and kept: `Init` writes the result to the node, so building it again from the
    // node's name would lengthen it.
    if (_PrefabName.empty()) {
        const Node* parent = GetNode().Parent();
        _PrefabName = fmt::format("{}_{}_{}", parent ? parent->Name() : "", GetNode().Name(), SlotNum);
    }
    return _PrefabName;
}

void UIBaseSlot::ResetPrefabName(std::string name) {
    _PrefabName = std::move(name);
    GetNode().SetName(_PrefabName);
}

void UIBaseSlot::ResetSlotID(int newID, std::string_view slotName) {
    SlotNum = newID;
    // Renames the node only; `PrefabName` still returns the earlier name.
    GetNode().SetName(slotName.empty() ? fmt::format("slot_{}", newID) : std::string(slotName));
}

void UIBaseSlot::Fields(FieldList& fields) {
    fields("PrefabName", _PrefabName);
}
