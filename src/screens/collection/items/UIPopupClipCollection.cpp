/*
 * Shows the catalogue of clip kinds, with a row of grade tabs for the selected one. Init makes the
 * tabs and loads the table rows once; refreshing sorts the rows by their find state and selects
 * the first. A tap on a kind may pay its reward, which changes that state and so the order, before
 * the details are filled in. The selected index ties the parts together: it must point at the
 * right row in the sorted list before SetDetails or OnTap runs.
 */
#include "screens/collection/items/UIPopupClipCollection.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/stats/ClipData.h"
#include "tables/rows/ClipTables.h"
#include "ui/UIMono.h"

namespace {

const RegisterComponent<UIClipCollectionSlot> UIClipCollectionSlotType("UIClipCollectionSlot");
const RegisterComponent<UIClipCollection_TapSlot> UIClipCollection_TapSlotType("UIClipCollection_TapSlot");
const RegisterComponent<UIPopupClipCollection> UIPopupClipCollectionType("UIPopupClipCollection");

// The state in between, 0, belongs to a clip that was found and whose reward has been collected.
constexpr int NeverFound = -1, RewardWaiting = 1;
constexpr int FlyingCrystals = 10;

}  // namespace

void UIClipCollectionSlot::Set(int state, const ClipTableData& table) {
    SetIsSelect(false);
    _redDot->SetActive(state == RewardWaiting);
    Resource::SetImage(*Icon, eAtlasType::Item, table.Icon);
    Icon->Greyscale = Bg->Greyscale = state == NeverFound ? 1 : 0;
}

void UIClipCollection_TapSlot::Set(std::string_view icon, int grade) {
    // The grade replaces any number the slot had, because OnTap compares SlotNum with a grade,
    // which starts at 1.
    SlotNum = grade;
    Resource::SetImage(*_icon, eAtlasType::Item, icon);
    Utility::SetGradeCard(*_bg, grade);
}

void UIPopupClipCollection::Init(const OpenData& data) {
    UIScreen::Init(data);
    _btnTapSlot->SetActive(false);
    // The index runs from 0, so the tab for a grade sits at grade - 1.
    for (int i = 0; i < static_cast<int>(eGradeType::MYTHIC); ++i) {
        Utility::CreateUISlots(_tapSlots, *_btnTapSlot, *_btnTapSlot->GetNode().Parent(), i,
                               [this](int grade) { OnTap(grade); });
    }
    _items = AllRows<ClipTableData>();
}

void UIPopupClipCollection::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    _selectItemIdx = 0;
    _ownCash->SetText(ConvertMoney::Format(UserDataManager::Instance().Cash()));
    RefreshScroll(static_cast<int>(_items.size()));
    // The first row is known only after RefreshScroll has sorted the list, so the details come
    // last.
    if (!_items.empty()) SetDetails(*_items.front());
}

void UIPopupClipCollection::PreDeactive() {
    ObserverManager::Instance().OnEvent<eObserverType::Update_Clip>();
}

void UIPopupClipCollection::RefreshScroll(int createCount) {
    // Negating the state turns 1, 0, -1 into -1, 0, 1, so an ascending sort puts waiting rewards
    // first and clips never found last. The ID settles ties.
    std::ranges::sort(_items, {},
                      [](const auto* row) { return std::pair(-ClipData::IsFirstGetClip(row->ID), row->ID); });
    UIScreen::RefreshScroll(createCount);
}

void UIPopupClipCollection::OnSetSlot(UIClipCollectionSlot& slot, int num) {
    slot.Set(ClipData::IsFirstGetClip(_items[num]->ID), *_items[num]);
}

void UIPopupClipCollection::OnClickSlot(int idx) {
    const ClipTableData* row = _items[idx];
    // The old mark is removed while its index is still valid; the sort below may move the rows.
    Slots[_selectItemIdx]->SetIsSelect(false);
    if (ClipData::IsFirstGetClip(row->ID) == RewardWaiting) {
        // The effects start from the tapped cell and therefore run before the list is reordered.
        Node& cell = Slots[idx]->GetNode();
        UserDataManager::Instance().StartUI_AddGetCostValue(
            eCostType::CRYSTAL, cell.Position(), _cashPos->Position(),
            TableManager::Instance().GetValue("FirstGetClipCashValue", true), FlyingCrystals);
        if (PoolManager::IsLoad()) PoolManager::Instance().CreateLevelupUI(cell);
        // The reward is marked as collected before the refresh, because both the sort and the
        // cells read this state. It also keeps a second tap from paying again.
        ClipData::SetFirstGetClip(false, row->ID);
        RefreshScroll(static_cast<int>(_items.size()));
    }
    // The row may have moved. If IDs 3 and 8 both wait at the top and 3 is tapped, 8 takes index 0
    // and 3 falls behind it, so the index is looked up by row instead of taken from the tap.
    _selectItemIdx = static_cast<int>(std::ranges::find(_items, row) - _items.begin());
    SetDetails(*row);
}

void UIPopupClipCollection::SetDetails(const ClipTableData& row) {
    Slots[_selectItemIdx]->SetIsSelect(true);
    for (int grade = 1; grade <= std::ssize(_tapSlots); ++grade) {
        // Grades below the one a clip starts at do not exist for it, so their tabs are hidden.
        _tapSlots[grade - 1]->SetActive(grade >= row.StartGrade);
        _tapSlots[grade - 1]->Set(row.Icon, grade);
    }
    OnTap(row.StartGrade);
}

void UIPopupClipCollection::OnTap(int grade) {
    for (UIClipCollection_TapSlot* tab : _tapSlots) tab->SetIsSelect(tab->SlotNum == grade);
    const ClipTableData& row = *_items[_selectItemIdx];
    _selectClipName->SetText(TableManager::Instance().GetString(row.Name));
    // The value grows by StatP for each grade above the first one. With Stat 10, StatP 5 and
    // StartGrade 2, grade 4 gives 10 + 5 * 2 = 20.
    _selectClipDesc->SetText(
        Utility::GetConvertEnhanceValue(row.Info, row.EnhanceType, row.Stat + row.StatP * (grade - row.StartGrade)));
}

void UIClipCollectionSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", Icon);
    fields("Bg", Bg);
    fields("RedDot", _redDot);
    fields("Select", _select);
}

void UIClipCollection_TapSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _icon);
    fields("Bg", _bg);
    fields("Select", _select);
}

void UIPopupClipCollection::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("OwnCash", _ownCash);
    fields("SelectClipName", _selectClipName);
    fields("SelectClipDesc", _selectClipDesc);
    fields("BtnTapSlot", _btnTapSlot);
    fields("CashPos", _cashPos);
}
