/*
 * Runs a capped set of toast slots that are reused rather than destroyed. `StartMsg` sends a text
 * into a slot or onto the waiting stack. The slot times its own showing and hiding, then calls
 * back into `EndMessage`, which pools it and starts a waiting text if there is one.
 */
#include "ui/overlays/UISystemMessage.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "framework/utility/Utility.h"

namespace {

const RegisterComponent<UIMessageSlot> UIMessageSlotType("UIMessageSlot");
const RegisterComponent<UISystemMessage> UISystemMessageType("UISystemMessage");

}  // namespace

void UIMessageSlot::Set(std::string_view msg, std::function<void(UIMessageSlot&)> done) {
    Text->SetText(msg);
    Done = std::move(done);
    _animator->Play("Show");
    // Timers left from an earlier showing would hide the new text too soon. They go before the new
    // timer is set, since this call would cancel that one as well.
    Timers::CancelAll(*this);
    Timers::After(*this, Duration, [this] { End(); });
}

void UIMessageSlot::End() {
    _animator->SetTrigger("Hide");
    // The slot stays active a little longer so that its hiding can be seen. With a `Duration` of
    // 3, the callback comes about 3.11 seconds after `Set`.
    Timers::After(*this, HideTime, [this] { RealEnd(); });
}

void UIMessageSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Text", Text);
    fields("Duration", Duration);
    fields("Animator", _animator);
}

void UISystemMessage::Init(const OpenData& data) {
    UIScreen::Init(data);
    SlotPrefab->SetActive(false);
}

void UISystemMessage::StartMsg(std::string text) {
    if (std::ranges::count(ShownTexts(), text) > 0) return;
    std::ssize(Slots) < MaxNotiCount ? Show(text) : YieldNotiList.push_back(std::move(text));
}

void UISystemMessage::Show(std::string_view text) {
    if (PoolSlots.empty()) {
        Slots.emplace_back(Utility::CreateUiSlot(*SlotPrefab, *SlotParent, static_cast<int>(Slots.size()), nullptr));
    } else {
        Slots.push_back(PoolSlots.front());
        PoolSlots.erase(PoolSlots.begin());
    }
    UIMessageSlot& slot = *Slots.back();
    slot.SetActive(true);
    slot.Set(text, Owned(*this, [this](UIMessageSlot& ended) { EndMessage(ended); }));
    slot.GetNode().MoveToFirst();
}

void UISystemMessage::EndMessage(UIMessageSlot& slot) {
    slot.SetActive(false);
    slot.Release();
    PoolSlots.emplace_back(slot);
    // This has to happen before `Show`: the next text may be given this same slot, and erasing
    // afterwards would drop it from `Slots` while it is on screen.
    std::erase_if(Slots, [&](const UIMessageSlot* shown) { return shown == &slot; });

    if (YieldNotiList.empty()) return;
    // With three places, A, B and C are shown while D and E wait; when A ends E comes up, and D
    // follows when B ends.
    const std::string next = std::move(YieldNotiList.back());
    YieldNotiList.pop_back();
    Show(next);
}

std::vector<std::string> UISystemMessage::ShownTexts() const {
    std::vector<std::string> texts;
    for (const UIMessageSlot* slot : Slots) texts.push_back(slot->Text->Text());
    return texts;
}

void UISystemMessage::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("SlotPrefab", SlotPrefab);
    fields("SlotParent", SlotParent);
    fields("MaxNotiCount", MaxNotiCount);
}
