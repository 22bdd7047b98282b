/*
 * Fills the cells that the survivors' screens are built from: clip places, lobby cards, portraits
 * and level-up rows. Cards and portraits take either an owned survivor, whose live figures they
 * read, or a bare table row, for which they show the unlock condition instead. A card fills its
 * own row of clip places from the survivor's equipped clips. It also holds a pooled model, which
 * `SurvivorView` puts in on the first `Set` and which `Release` hands back.
 */
#include "screens/collection/survivors/SurvivorSlots.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/ClipData.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "tables/TableManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<UIMiniClipSlot> UIMiniClipSlotType("UIMiniClipSlot");
const RegisterComponent<UISurvivorSlot> UISurvivorSlotType("UISurvivorSlot");
const RegisterComponent<UISurvivorIconSlot> UISurvivorIconSlotType("UISurvivorIconSlot");
const RegisterComponent<UISurvivorLvupSlot> UISurvivorLvupSlotType("UISurvivorLvupSlot");

std::string LockText(const SurvivorTableData& row) {
    return UserDataManager::Instance().GetLockText(row.UnlockType, row.UnlockValue);
}

std::string Percent(int perMyriad) {
    return Utility::ConvertToSmartPercentage(perMyriad) + "%";
}

}  // namespace

// A lock outweighs a clip: a locked place shows neither the clip nor the free mark, even if
// `clipData` is given. So a place is in one of three states: locked, free or filled.
void UIMiniClipSlot::Set(bool isLock, const ClipData* clipData) {
    const bool showsClip = clipData && !isLock;
    // Places without a visible clip get the card of grade 0. The test also keeps a null `clipData`
    // from being read.
    Utility::SetGradeCard(*Bg, showsClip ? clipData->Grade : 0);
    if (showsClip) Resource::SetImage(*Icon, eAtlasType::Item, clipData->Table->Icon);
    Icon->GetNode().SetActive(showsClip);
    IsLock->SetValue(isLock);
    Empty->SetActive(!clipData && !isLock);
}

void UIMiniClipSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Empty", Empty);
    fields("IsLock", IsLock);
    fields("Icon", Icon);
    fields("Bg", Bg);
}

void UISurvivorSlot::Init(int num, SlotEvent clickEvent) {
    UIBaseSlot::Init(num, std::move(clickEvent));
    _clipSlot->SetActive(false);
}

// The model belongs to the pool, so the card has to give it back here; the next `Set` fetches
// another.
void UISurvivorSlot::Release() {
    SurvivorView::Release(_leaderModel);
}

void UISurvivorSlot::Set(bool isNewClip, PlayerUnitInfo& unitInfo) {
    IsLock->SetValue(false);
    IsMax->SetValue(unitInfo.IsMaxLv());
    Name->SetText(TableManager::Instance().GetString(unitInfo.Table->Name));
    Lv->SetText(SurvivorView::LevelText(unitInfo.Level));
    SurvivorView::SetCards(*Slider, *StackValue, unitInfo);
    SurvivorView::Show(_leaderModel, *PosTf, unitInfo);

    // The highest level is ruled out before the card count is looked at. With a need of 10 cards,
    // 10 in stock light the dot and 9 do not.
    const bool canLevel = !unitInfo.IsMaxLv() && unitInfo.StackCount >= unitInfo.ExpTable->Need_Card;
    _redDot->ShowDot(isNewClip || unitInfo.IsNew() || canLevel || UIReddot::IsCostume(unitInfo.Table->GroupID));
    // Has to follow the dot, which reads `IsNew`. The dot just shown stays, and the next `Set` no
    // longer counts the survivor as new.
    unitInfo.SetIsNew(false);

    for (int i = 0; i < std::ssize(unitInfo.EquipClipUUIDs); ++i) {
        const auto clip = UserDataManager::Instance().GetOwnClipData(unitInfo.EquipClipUUIDs[i]);
        // Places from `ClipSlotCount()` on are locked: with 4 open, indices 0 to 3 show a clip or
        // the free mark, and 4 and 5 the lock. `clip` may be null here, which
        // `UIMiniClipSlot::Set` takes as a free place.
        Utility::CreateUISlots(clipSlots, *_clipSlot, *SlotParent, i, nullptr)
            .Set(i >= unitInfo.ClipSlotCount(), clip.get());
    }
}

// There is no `PlayerUnitInfo` to read here, so level, cards and clip places are left alone, and
// the dot is put out because nothing can be done with this survivor yet.
void UISurvivorSlot::Set(const SurvivorTableData& table) {
    IsLock->SetValue(true);
    IsMax->SetValue(false);
    _redDot->ShowDot(false);
    Name->SetText(TableManager::Instance().GetString(table.Name));
    LockValue->SetText(LockText(table));
    SurvivorView::Show(_leaderModel, *PosTf, table);
}

void UISurvivorSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Name", Name);
    fields("Lv", Lv);
    fields("StackValue", StackValue);
    fields("LockValue", LockValue);
    fields("Slider", Slider);
    fields("PosTf", PosTf);
    fields("IsLock", IsLock);
    fields("IsMax", IsMax);
    fields("SlotParent", SlotParent);
    fields("ClipSlot", _clipSlot);
    fields("RedDot", _redDot);
}

// `OnIsSelect` must be assigned before this runs, since calling an empty `std::function` throws.
// The picker does so just before each `Set`.
void UISurvivorIconSlot::Set(bool isRecommend, bool isLock, const SurvivorTableData& table) {
    SurvivorView::SetPortrait(*_icon, table);
    if (isLock) _lockValue->SetText(LockText(table));
    _lockObj->SetValue(isLock);
    SetSelect(OnIsSelect(table.ID));
    _recommendObj->SetActive(isRecommend);
}

// Shares the drawing with the overload above as an unlocked survivor, then adds the level, which a
// table row does not have.
void UISurvivorIconSlot::Set(bool isRecommend, const PlayerUnitInfo& unitInfo) {
    Set(isRecommend, false, *unitInfo.Table);
    _lv->SetText(SurvivorView::LevelText(unitInfo.Level));
}

void UISurvivorIconSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _icon);
    fields("Lv", _lv);
    fields("LockValue", _lockValue);
    fields("LockObj", _lockObj);
    fields("SelectedObj", _selectedObj);
    fields("RecommendObj", _recommendObj);
}

// Only the old figures come from `result`. The new ones are read from the player's data at the
// time of drawing, so the level-up must already have been applied, and `GroupID` must be that of
// an owned survivor.
void UISurvivorLvupSlot::Set(const UnitLvupData& result) {
    // Runs on each `Set`, so a row that is filled again asks the pool for the effect again.
    PoolManager::Instance().CreateLevelupUI(*_effParent);
    _prevLv->SetText(std::to_string(result.PrevLv));
    _prevATK->SetText(Percent(result.PrevATK));
    _prevHP->SetText(Percent(result.PrevHP));

    const auto unit = UserDataManager::Instance().GetUnitInfoByGroupID(result.GroupID);
    _nowLv->SetText(std::to_string(unit->Level));
    _nowATK->SetText(Percent(unit->TotalAddATK()));
    _nowHP->SetText(Percent(unit->TotalAddHP()));
    SurvivorView::SetPortrait(*_icon, *unit->Table);
}

void UISurvivorLvupSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("PrevLv", _prevLv);
    fields("PrevATK", _prevATK);
    fields("PrevHP", _prevHP);
    fields("NowLv", _nowLv);
    fields("NowATK", _nowATK);
    fields("NowHP", _nowHP);
    fields("Icon", _icon);
    fields("EffParent", _effParent);
}
