#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "ui/IButtonListener.h"

/// The base of list cells. A cell keeps its position and its node's name for as long as its list lives. Every button in
/// it counts as a click on the cell; one with several kinds of button overrides `OnButton`.
class UIBaseSlot : public Component, public IButtonListener {
public:
    using SlotEvent = std::function<void(int slotNum)>;

    SlotEvent ClickEvent;
    SlotEvent ClickUpEvent;
    int SlotNum = 0;
    bool IsInit = false;

    virtual void Init(int num, SlotEvent clickEvent);
    /// The list has no use for the cell any more: it drops its listeners and timers.
    virtual void Release() {}
    virtual void OnClick();
    virtual void OnClickUp();
    void SetOnClickEvent(SlotEvent clickEvent) { ClickEvent = std::move(clickEvent); }

    Node& RectTf() const { return GetNode(); }
    virtual bool Active() const { return GetNode().IsActive(); }
    virtual void SetActive(bool isActive) { GetNode().SetActive(isActive); }

    /// The name that `Init` gives the node. Unless the template sets one, it is like "Cells_Cell_0": the parent's name,
    /// the node's own and the position.
    const std::string& PrefabName();
    void ResetPrefabName(std::string name);
    /// Without a `slotName` the node is named like "slot_3".
    virtual void ResetSlotID(int newID, std::string_view slotName);

    void OnButton(std::string_view) override { OnClick(); }
    void OnButtonUp() override { OnClickUp(); }
    void Fields(FieldList& fields) override;

private:
    std::string _PrefabName;
};
