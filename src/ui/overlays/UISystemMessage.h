#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIMono.h"
#include "ui/lists/UIBaseSlot.h"

class Animator;
class Label;

/// One toast. Its animator has the states "Show" and "Hide".
class UIMessageSlot final : public UIBaseSlot {
public:
    static constexpr float HideTime = 0.11f;  // seconds

    Handle<Label> Text;
    float Duration = 3;  // seconds

    /// Shows `msg`, and calls `done` once it has gone again.
    void Set(std::string_view msg, std::function<void(UIMessageSlot&)> done);

    void Fields(FieldList& fields) override;

private:
    void End();
    void RealEnd() { std::exchange(Done, nullptr)(*this); }

    Handle<Animator> _animator;
    std::function<void(UIMessageSlot&)> Done;
};

/// The toasts: a few short messages at a time, the newest on top. Those that find no room wait, newest first.
class UISystemMessage final : public UIScreen<eUIType::SystemMessage> {
public:
    bool IgnoreABB() const override { return true; }
    void Init(const OpenData& data) override;

    /// A text that is being shown already is dropped.
    void StartMsg(std::string text);
    void Show(std::string_view text);
    void EndMessage(UIMessageSlot& slot);
    void EndMessageTween(UIMessageSlot& slot) { slot.SetActive(false); }

    /// Oldest first.
    std::vector<std::string> ShownTexts() const;

    void Fields(FieldList& fields) override;

private:
    Handle<UIMessageSlot> SlotPrefab;
    Handle<Node> SlotParent;
    int MaxNotiCount = 3;

    std::vector<Handle<UIMessageSlot>> Slots;  // oldest first
    std::vector<Handle<UIMessageSlot>> PoolSlots;
    std::vector<std::string> YieldNotiList;  // a stack
};
