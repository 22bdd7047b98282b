/*
 * Draws clips in two sorts of cell, a compact one and one with a description. For a survivor's
 * place, both let `Place` work out the lock, the opening level and the clip worn, then hand these
 * to their plain setter. `ShowClip` paints icon and card for both. A lock outranks a clip: a
 * locked place is drawn without one.
 */
#include "screens/collection/ClipSlots.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/ClipData.h"
#include "player/stats/PlayerUnitInfo.h"
#include "tables/TableManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<UIClipSlot> UIClipSlotType("UIClipSlot");
const RegisterComponent<UIClipDetailSlot> UIClipDetailSlotType("UIClipDetailSlot");

/// Without a clip, an empty place.
void ShowClip(Image& icon, Image& card, const ClipData* clip) {
    Resource::SetImage(icon, eAtlasType::Item, clip ? clip->Table->Icon : "clip_empty");
    Utility::SetGradeCard(card, clip ? clip->Grade : 0);
}

std::string LevelLockText(int level) {
    return UserDataManager::Instance().GetLockText(eUnlockType::LEVEL, level);
}

/// One of a survivor's six places for a clip.
struct Place {
    // `index` counts from 0, while `GetUnlockLevel` is asked from 1: with three places open, index
    // 3 is locked and asks for place 4. `at` throws for an index beyond the list.
    Place(const PlayerUnitInfo& wearer, int index)
        : isLocked(index >= wearer.ClipSlotCount()),
          opensAt(isLocked ? wearer.GetUnlockLevel(index + 1) : 0),
          clip(UserDataManager::Instance().GetOwnClipData(wearer.EquipClipUUIDs.at(index)).get()) {}

    // Declared ahead of `opensAt`, whose initialiser reads it; members are initialised in order of
    // declaration. The structured bindings below rely on the same order.
    bool isLocked;
    int opensAt;  // a level
    // Borrowed from the player's data; the cells draw it and do not keep it.
    const ClipData* clip;
};

}  // namespace

void UIClipSlot::Set(const ClipData& data) {
    SetEquip(false, 0, &data);
    SetCount(data.StackCount);
    if (_redDot) _redDot->ShowDot(data.IsNew());
}

void UIClipSlot::SetEngraft(int grade, int totalCount) {
    SetEquip(false, 0, nullptr);
    // Comes after `SetEquip`, which paints the card of an empty place and would overwrite this
    // grade.
    Utility::SetGradeCard(*Bg, grade);
    SetCount(totalCount);
}

void UIClipSlot::SetEquip(bool isLock, int lockValue, const ClipData* data) {
    IsSlotLock->SetValue(isLock);
    // This is the clip's own lock, not that of the place, which `IsSlotLock` shows. Not every
    // layout has it, hence the check.
    if (IsLock) IsLock->SetValue(data && data->IsLock);
    if (isLock) LockValue->SetText(LevelLockText(lockValue));
    ShowClip(*Icon, *Bg, isLock ? nullptr : data);
}

void UIClipSlot::SetEquip(const PlayerUnitInfo& wearer, int place) {
    const auto [isLocked, opensAt, clip] = Place(wearer, place);
    SetEquip(isLocked, opensAt, clip);
}

void UIClipSlot::SetCount(int count) {
    // A single clip gets no number: 1 leaves the text blank, 2 reads "2".
    Value->SetText(count >= 2 ? std::to_string(count) : std::string());
}

void UIClipSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", Icon);
    fields("Bg", Bg);
    fields("Value", Value);
    fields("LockValue", LockValue);
    fields("IsSlotLock", IsSlotLock);
    fields.Optional("IsLock", IsLock);
    fields.Optional("RedDot", _redDot);
}

void UIClipDetailSlot::Set(bool isLock, int lockValue, const ClipData* clipData) {
    // Dropping the clip of a locked place makes the three objects below exclusive: exactly one of
    // normal, locked and empty is shown.
    const ClipData* clip = isLock ? nullptr : clipData;
    _normalObj->SetActive(clip != nullptr);
    _lockObj->SetActive(isLock);
    _emptyObj->SetActive(!clip && !isLock);
    _bg->SetEnabled(!isLock);
    ShowClip(*_icon, *_bg, clip);
    if (isLock) _lockValue->SetText(LevelLockText(lockValue));
    // The rest describes a clip, so for a locked or empty place the name and description are not
    // touched.
    if (!clip) return;

    const ClipTableData& row = *clip->Table;
    if (_name) _name->SetText(TableManager::Instance().GetString(row.Name));
    _desc->SetText(Utility::GetConvertEnhanceValue(row.Info, row.EnhanceType, clip->StatValue()));
}

void UIClipDetailSlot::Set(const PlayerUnitInfo& wearer, int place) {
    const auto [isLocked, opensAt, clip] = Place(wearer, place);
    Set(isLocked, opensAt, clip);
}

void UIClipDetailSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _icon);
    fields("Bg", _bg);
    fields("Desc", _desc);
    // Some layouts go without a name, so `Set` checks the handle before writing to it.
    fields.Optional("Name", _name);
    fields("LockValue", _lockValue);
    fields("NormalObj", _normalObj);
    fields("LockObj", _lockObj);
    fields("EmptyObj", _emptyObj);
}
