/*
 * Lays out the steps of the current popup package as a winding path and lets the player take them.
 * RefreshUI gathers the package's rows and its end time; from then on a slot's number is its index
 * in that list. The user data decides which step is open, and an accepted claim refills the whole
 * scroll so that the next step opens. A timer checks the time left each minute and closes the
 * popup when it has run out.
 */
#include "screens/daily/UIPopupPackage.h"

#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/ShopRecords.h"
#include "screens/daily/DailyCommon.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIPopupPackageItemSlot> UIPopupPackageItemSlotType("UIPopupPackageItemSlot");
const RegisterComponent<UIPopupPackage> UIPopupPackageType("UIPopupPackage");

/// Which arrow leads on from a step; -1 for none.
int ArrowOf(int number) {
    // Steps 1 and 5 lead right, steps 2, 4 and 6 down, steps 3 and 7 left. Step 8 and later ones
    // get no arrow.
    constexpr int Arrows[] = {0, 1, 2, 1, 0, 1, 2};
    return number >= 1 && number <= std::ssize(Arrows) ? Arrows[number - 1] : -1;
}

}  // namespace

void UIPopupPackageItemSlot::Set(const PopupPackageTableData& step, bool isLast) {
    const UserDataManager& user = UserDataManager::Instance();
    const bool isNext = user.IsCanRewardPopupPackage(step.Number);
    _isComplete->SetActive(user.IsCompletePopupPackage(step.Number));
    _isCan->SetValue(isNext);
    _isFree->SetValue(step.IsFree());
    // The dot marks only a step that costs nothing and is next in line.
    _isRedDot->SetActive(step.IsFree() && isNext);
    // The loop runs over the cells, not the items, so cells left over from a fuller step are
    // hidden again.
    for (size_t i = 0; i < _itemSlots.size(); ++i) {
        _itemSlots[i]->SetActive(i < step.Items.size());
        if (i < step.Items.size()) Utility::SetItemByProductTableData(*_itemSlots[i], *step.Items[i]);
    }
    // At most one arrow is on: the last step shows none, and -1 matches no index.
    for (int i = 0; i < std::ssize(_arrows); ++i) _arrows[i]->SetValue(!isLast && i == ArrowOf(step.Number));
}

void UIPopupPackageItemSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("ItemSlots", _itemSlots);
    fields("Arrows", _arrows);
    fields("IsCan", _isCan);
    fields("IsFree", _isFree);
    fields("IsComplete", _isComplete);
    fields("IsRedDot", _isRedDot);
}

void UIPopupPackage::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    const auto package = UserDataManager::Instance().CurPopupPackage();
    if (!package || !package->Table) return DeactiveUI(false);

    package->IsLobbAppear = true;
    _title->SetText(TableManager::Instance().GetString(package->Table->Name));
    _items = RowsWhere<PopupPackageTableData>(
        [&](const auto& row) { return row.Group_ID == package->Table->Item_Group_ID; });
    // The order matters beyond looks: the arrows, the last-step test and the slot numbers assume
    // that the steps are listed in sequence.
    std::ranges::sort(_items, {}, &PopupPackageTableData::ID);
    RefreshScroll(static_cast<int>(_items.size()));
    _activeTime = package->ActiveTime();
    InvokeRemainTime();
}

void UIPopupPackage::PreDeactive() {
    ObserverManager::Instance().OnEvent<eObserverType::PopupPackage>();
}

// Slot 3 is moved in front of slot 2, so the first four appear as 0, 1, 3, 2. Taking the lower of
// the two indices keeps a refill from swapping them back, as slot 3 already stands first by then.
// The preceding slot must exist when this runs.
void UIPopupPackage::OnSetSlot(UIPopupPackageItemSlot& slot, int num) {
    // The steps wind through two columns, so every second row of the grid runs backwards.
    if (num % 4 == 3)
        slot.GetNode().SetSiblingIndex(
            std::min(slot.GetNode().SiblingIndex(), Slots[num - 1]->GetNode().SiblingIndex()));
    slot.OnCallInfo = [this](int idx) { OnClickInfo(idx); };
    slot.Set(*_items[num], num + 1 == std::ssize(_items));
}

void UIPopupPackage::OnClickSlot(int idx) {
    // A refused claim changes nothing, so the slots are left as they are.
    if (UserDataManager::Instance().OnRewardPopupPackage(_items[idx])) RefreshScroll(static_cast<int>(_items.size()));
}

void UIPopupPackage::OnClickInfo(int idx) const {
    ShowItemInfo(_items[idx]->Info, Slots[idx]->GetNode());
}

void UIPopupPackage::InvokeRemainTime() {
    Timers::CancelAll(*this);
    // The end moment itself already counts as over. As the check comes every 60 seconds, closing
    // can lag behind it by up to a minute.
    if (_activeTime <= ServerTime::UtcNow()) return DeactiveUI(true);
    _adRemaining->SetText(CountdownText("RemainTime", _activeTime - ServerTime::UtcNow()));
    Timers::After(*this, 60, [this] { InvokeRemainTime(); });
}

void UIPopupPackage::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Title", _title);
    fields("AdRemaining", _adRemaining);
}
