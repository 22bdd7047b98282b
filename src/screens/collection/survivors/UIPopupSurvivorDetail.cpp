/*
 * Breaks a survivor's bonuses down by source. `RefreshUI` takes the survivor from the opening
 * record, writes the head of the popup, fills two costume cells and then sizes the scroll, whose
 * rows read the same stored survivor by their index.
 */
#include "screens/collection/survivors/UIPopupSurvivorDetail.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/collection/CostumeSlots.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "tables/TableManager.h"

namespace {

const RegisterComponent<UIPopupSurvivorDetail> UIPopupSurvivorDetailType("UIPopupSurvivorDetail");

}  // namespace

void UIPopupSurvivorDetail::Init(const OpenData& data) {
    UIScreen::Init(data);
    _detailCostumSlot->SetActive(false);
}

void UIPopupSurvivorDetail::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // A refresh without the record shows the same survivor again; before the first one there is
    // nothing to draw.
    if (const auto* detail = data.As<SurvivorDetail::Data>()) _selectInfo = detail->Target;
    if (!_selectInfo) return;

    const PlayerUnitInfo& unit = *_selectInfo;
    _title->SetText(TableManager::Instance().GetString(unit.Table->Name));
    _lv->SetText(SurvivorView::LevelText(unit.Level));
    // These are `AddATK` and `AddHP`, not the totals that the picker shows, as costumes and clips
    // are listed in cells of their own.
    SurvivorView::SetBonuses(*_atk, unit.AddATK(), *_hp, unit.AddHP());
    SurvivorView::SetPortrait(*_icon, *unit.Table);

    // The copies go beside the hidden cell, under its parent: index 0 is the head piece and 1 the
    // body piece.
    Node& costumes = *_detailCostumSlot->GetNode().Parent();
    Utility::CreateUISlots(_detailCostumSlots, *_detailCostumSlot, costumes, 0, nullptr).Set(unit.HeadTable());
    Utility::CreateUISlots(_detailCostumSlots, *_detailCostumSlot, costumes, 1, nullptr).Set(unit.BodyTable());
    // One row for each entry of `EquipClipUUIDs`. `_selectInfo` must be set by now, since
    // `OnSetSlot` dereferences it.
    RefreshScroll(static_cast<int>(unit.EquipClipUUIDs.size()));
}

void UIPopupSurvivorDetail::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Title", _title);
    fields("Atk", _atk);
    fields("Hp", _hp);
    fields("Lv", _lv);
    fields("Icon", _icon);
    fields("DetailCostumSlot", _detailCostumSlot);
}
