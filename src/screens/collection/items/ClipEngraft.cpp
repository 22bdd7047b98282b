/*
 * Runs the merging of clips in two popups. The first previews it: it groups the spare copies by
 * grade, counts the full sets, and lists the clips used up beside the grades they lead to. Its
 * button performs the merge and passes the clips made to the second popup, which shows them and
 * follows lock changes through the Update_Clip event. Both lists hold copies, so lock states have
 * to be fetched from the player's own records.
 */
#include "screens/collection/items/ClipEngraft.h"

#include "framework/events/ObserverManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/ClipData.h"
#include "screens/collection/CollectionOpenData.h"
#include "ui/UIManager.h"
#include "ui/UIMono.h"

namespace {

const RegisterComponent<UIPopupClipEngraft> UIPopupClipEngraftType("UIPopupClipEngraft");
const RegisterComponent<UIPopupEngraftClipResult> UIPopupEngraftClipResultType("UIPopupEngraftClipResult");

}  // namespace

void UIPopupClipEngraft::Init(const OpenData& data) {
    UIScreen::Init(data);
    // The prefab serves as a pattern for the result cells and is not shown itself.
    _resultPrefab->SetActive(false);
}

void UIPopupClipEngraft::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    _items.clear();
    // Cells from an earlier opening are kept and reused, so they are hidden first; otherwise
    // grades that no longer yield anything would stay visible.
    for (UIClipSlot* cell : _resultSlots) cell->SetActive(false);
    int results = 0;
    for (const auto& [grade, copies] : UserDataManager::Instance().OwnEngraftClipDatas()) {
        // Integer division drops incomplete sets. If EngraftCount were 3, 7 copies would make 2
        // clips and 6 copies would be listed as used.
        const int made = static_cast<int>(copies.size()) / UserDataManager::EngraftCount;
        if (made == 0) continue;
        // The counter advances only for grades that yield something, so skipped grades leave no
        // gap. The cell shows the next grade up, which is what the merge makes.
        Utility::CreateUISlots(_resultSlots, *_resultPrefab, *_resultParent, results++, {}).SetEngraft(grade + 1, made);
        for (int i = 0; i < made * UserDataManager::EngraftCount; ++i) AddInput(copies[i]);
    }
    RefreshScroll(static_cast<int>(_items.size()));
}

void UIPopupClipEngraft::AddInput(const std::shared_ptr<ClipData>& copy) {
    // Copies of the same clip and grade share one cell: the first is added to the list and each
    // further one raises its count. This changes the listed object, which is why it must not be
    // the player's record.
    for (const auto& stack : _items) {
        if (stack->TID() != copy->TID() || stack->Grade != copy->Grade) continue;
        ++stack->StackCount;
        return;
    }
    _items.push_back(copy);
}

void UIPopupClipEngraft::Release() {
    UIScreen::Release();
    _items.clear();
    for (UIClipSlot* cell : _resultSlots) {
        cell->Release();
        cell->SetActive(false);
    }
}

void UIPopupClipEngraft::OnClick(std::string_view key) {
    key == "Merge" ? OnClickEngraft() : UIScreen::OnClick(key);
}

void UIPopupClipEngraft::OnSetSlot(UIClipSlot& slot, int num) {
    slot.Set(*_items[num]);
}

void UIPopupClipEngraft::OnClickEngraft() {
    // The merge happens here, before the result popup opens, because that popup is given the clips
    // made.
    const EngraftClipResult::Data result{.ClipDatas = UserDataManager::Instance().EngraftClip()};
    UIManager::Instance().ActiveUI(eUIType::EngraftClipResult, result);
    DeactiveUI(true);
}

void UIPopupEngraftClipResult::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    if (const auto* result = data.As<EngraftClipResult::Data>()) _items = result->ClipDatas;
    PlaceGrid(*_slotLayout, static_cast<int>(_items.size()));
    RefreshScrollDO(static_cast<int>(_items.size()));
    ObserverManager::Instance().AddListener<eObserverType::Update_Clip>(this, &UIPopupEngraftClipResult::ShowLocks);
    // This comes after the scroll refresh because ShowLocks writes to one slot per item.
    ShowLocks();
}

void UIPopupEngraftClipResult::Release() {
    UIScreen::Release();
    // The listener is bound to this object, so it is removed with the same event and method it was
    // added with.
    ObserverManager::Instance().RemoveListener<eObserverType::Update_Clip>(this, &UIPopupEngraftClipResult::ShowLocks);
}

void UIPopupEngraftClipResult::ShowLocks() {
    for (size_t i = 0; i < _items.size(); ++i) {
        const auto owned = UserDataManager::Instance().GetOwnClipData(_items[i]->TID(), _items[i]->Grade);
        // A clip the player no longer has counts as unlocked.
        _items[i]->IsLock = owned && owned->IsLock;
        OnSetSlot(*Slots[i], static_cast<int>(i));
    }
}

void UIPopupEngraftClipResult::OnSetSlot(UIClipSlot& slot, int num) {
    slot.Set(*_items[num]);
}

void UIPopupEngraftClipResult::OnClickSlot(int idx) {
    // Locking the copy would protect nothing.
    if (const auto owned = UserDataManager::Instance().GetOwnClipData(_items[idx]->TID(), _items[idx]->Grade)) {
        // No survivor is passed, so the clip popup shows none of its buttons for wearing, but its
        // lock works on the owned record. The event it sends brings the new state back through
        // ShowLocks.
        UIManager::Instance().ActiveUI(eUIType::Clip, Clip::Data{.Target = owned});
    }
}

void UIPopupClipEngraft::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("ResultParent", _resultParent);
    fields("ResultPrefab", _resultPrefab);
}

void UIPopupEngraftClipResult::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("SlotLayout", _slotLayout);
}
