/*
 * Runs the choice of a survivor for a weapon box. Opening it stores the box, proposes a survivor
 * through `GetBest` and shows them through `Set`, which also handles later clicks on portraits.
 * The selection is shared by the model, the clip list, the marks in the scroll and both buttons,
 * so a change has to go through `Set` and be followed by a refresh of the scroll. The select
 * button passes box and selection to `PlayManager`, and the popup closes if that succeeds.
 */
#include "screens/collection/survivors/UIPopupSelectSurvivor.h"

#include "battle/flow/PlayManager.h"
#include "engine/widgets/Label.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/collection/ItemScrolls.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "tables/TableManager.h"
#include "ui/widgets/UIBtnInfo.h"

namespace {

const RegisterComponent<UIPopupSelectSurvivor> UIPopupSelectSurvivorType("UIPopupSelectSurvivor");

bool IsSeated(const PlayerUnitInfo& unit) {
    return PlayManager::Instance().IsBoxBatchSurvivor(unit.TID);
}

// The leader and those who already sit at a box can be looked at, but not seated or given clips
// from here.
bool IsFree(const PlayerUnitInfo& unit) {
    return !UserDataManager::Instance().IsLeaderUnit(unit.TID) && !IsSeated(unit);
}

}  // namespace

void UIPopupSelectSurvivor::Init(const OpenData& data) {
    UIScreen::Init(data);
    _equipClips->Init(nullptr);
    // The scroll's cell numbers are indices into this list, both when a cell is filled and when it
    // is clicked.
    _items = TableManager::Instance().GetAllTableData<SurvivorTableData>();
}

void UIPopupSelectSurvivor::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    _equipClips->RefreshUI(nullptr);
    // A refresh without this record keeps the box and the selection from before.
    if (const auto* seat = data.As<SelectSurvivor::Data>()) {
        _carBox = seat->Box;
        // Needs `_carBox` to be set already, because the merit depends on the class of the box's
        // weapon.
        _selectUnitInfo = GetBest();
    }
    if (!_carBox) return;

    _btnSelect->SetText(ConvertMoney::Format(TableManager::Instance().GetValueInt("BatchSurvivorCostValue")));
    // With nobody to propose, the leader is shown; since the leader is not free, both buttons are
    // then dim.
    Set(_selectUnitInfo ? _selectUnitInfo : UserDataManager::Instance().GetLeaderUnitInfo());
    RefreshScroll(static_cast<int>(_items.size()));
}

void UIPopupSelectSurvivor::Release() {
    UIScreen::Release();
    SurvivorView::Release(_leaderModel);
}

std::shared_ptr<PlayerUnitInfo> UIPopupSelectSurvivor::GetBest() const {
    const UserDataManager& user = UserDataManager::Instance();
    const auto merit = [this](const PlayerUnitInfo& unit) {
        // Puts a seated survivor below a free one who has no fitting clip at all, as 0 still beats
        // -1.
        return IsSeated(unit) ? -1 : unit.GetClipCount(WeaponClass());
    };

    std::shared_ptr<PlayerUnitInfo> best;
    for (const SurvivorTableData* row : _items) {
        const auto unit = user.GetUnitInfo(row->ID);
        // The strict comparison lets the earlier row win a tie. With a seated survivor (-1)
        // followed by free ones holding 2, 3 and 3 clips, the first with 3 is chosen. Survivors
        // who are not owned are passed over.
        if (unit && !user.IsLeaderUnit(row->ID) && (!best || merit(*unit) > merit(*best))) best = unit;
    }
    return best;
}

eClipPartType UIPopupSelectSurvivor::WeaponClass() const {
    return _carBox->SelectWeapon->Table()->Type;
}

// `unitInfo` must not be null. The selection is stored first, and the panel, the model and the
// clip list are then drawn from it.
void UIPopupSelectSurvivor::Set(std::shared_ptr<PlayerUnitInfo> unitInfo) {
    _selectUnitInfo = std::move(unitInfo);
    const PlayerUnitInfo& unit = *_selectUnitInfo;
    _name->SetText(TableManager::Instance().GetString(unit.Table->Name));
    _lv->SetText(SurvivorView::LevelText(unit.Level));
    SurvivorView::SetBonuses(*_atk, unit.TotalAddATK(), *_hp, unit.TotalAddHP());
    SurvivorView::Show(_leaderModel, *PosTf, unit);
    _equipClips->Refresh(_selectUnitInfo);
    _btnAutoEquip->SetIsDim(!IsFree(unit));
    _btnSelect->SetIsDim(!IsFree(unit));
}

bool UIPopupSelectSurvivor::IsSelectSlot(int id) const {
    return _selectUnitInfo && _selectUnitInfo->TID == id;
}

void UIPopupSelectSurvivor::OnSetSlot(UISurvivorIconSlot& slot, int num) {
    // Has to come before `slot.Set`, which calls it to draw the selection mark.
    slot.OnIsSelect = [this](int id) { return IsSelectSlot(id); };
    if (const auto unit = UserDataManager::Instance().GetUnitInfo(_items[num]->ID)) {
        // `GetBest` is worked out anew for each owned cell, so the mark follows changes in clips
        // and seats. It does not move with the player's selection.
        slot.Set(unit == GetBest(), *unit);
    } else {
        slot.Set(false, true, *_items[num]);
    }
}

void UIPopupSelectSurvivor::OnClickSlot(int idx) {
    if (auto unit = UserDataManager::Instance().GetUnitInfo(_items[idx]->ID)) {
        Set(std::move(unit));
    } else {
        _btnAutoEquip->SetIsDim(true);
    }
    // Portraits ask `IsSelectSlot` while they are being filled, so refilling them is what moves
    // the mark.
    RefreshScroll();
}

void UIPopupSelectSurvivor::OnClick(std::string_view key) {
    if (key == "Select") {
        // If the seat is not taken, the popup stays open with its selection.
        if (PlayManager::Instance().OnBatchSurvivor(_carBox, _selectUnitInfo)) DeactiveUI(true);
    } else if (key == "AutoEquip") {
        // The order matters: clips are changed only for a free survivor, and the list is redrawn
        // only when `AutoEquipClips` reports success.
        if (IsFree(*_selectUnitInfo) && UserDataManager::Instance().AutoEquipClips(_selectUnitInfo, WeaponClass())) {
            _equipClips->Refresh(_selectUnitInfo);
        }
    } else {
        UIScreen::OnClick(key);
    }
}

void UIPopupSelectSurvivor::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("EquipClips", _equipClips);
    fields("PosTf", PosTf);
    fields("Name", _name);
    fields("Lv", _lv);
    fields("Atk", _atk);
    fields("Hp", _hp);
    fields("BtnSelect", _btnSelect);
    fields("BtnAutoEquip", _btnAutoEquip);
}
