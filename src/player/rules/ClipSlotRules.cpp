// Putting clips on survivors and taking them off. A worn copy is not counted in its clip's StackCount.

#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "services/MyAnalytics.h"

namespace {

/// Null for a free slot, which includes one that names no owned clip.
std::shared_ptr<ClipData> ClipIn(const std::string& slot) {
    return UserDataManager::Instance().GetOwnClipData(slot);
}

/// The slot in which the survivor wears the clip row `tid`, in whatever grade.
std::string* SlotWearing(PlayerUnitInfo& unit, int tid) {
    for (std::string& slot : unit.EquipClipUUIDs) {
        // The grade is left out of the comparison, which lets a better grade replace a lesser one
        // of the same row instead of sitting beside it.
        if (const auto worn = ClipIn(slot); worn && worn->TID() == tid) return &slot;
    }
    return nullptr;
}

std::span<std::string> OpenSlots(PlayerUnitInfo& unit) {
    // A negative slot count is treated as none. The count must not exceed the size of
    // EquipClipUUIDs, as first requires.
    return std::span(unit.EquipClipUUIDs).first(std::max(unit.ClipSlotCount(), 0));
}

std::string* FreeSlot(std::span<std::string> slots) {
    // ClipIn serves as the projection: each slot is looked up and the result compared with null.
    // The returned pointer leads into the unit's own slots and holds until they are resized.
    const auto slot = std::ranges::find(slots, std::shared_ptr<ClipData>(), ClipIn);
    return slot == slots.end() ? nullptr : &*slot;
}

// The copy goes back to the spare count before the slot is cleared, because the UUID in the slot
// is the only way to its record.
void TakeOff(std::string& slot) {
    if (const auto worn = ClipIn(slot)) ++worn->StackCount;
    slot.clear();
}

// Callers make sure that a spare copy exists. Replacing A at count 0 with B at count 3 leaves A at
// 1 and B at 2.
void PutOn(std::string& slot, ClipData& clip) {
    TakeOff(slot);
    --clip.StackCount;
    slot = clip.UUID;
}

/// `EquipClip` on the slots alone.
bool ToggleClip(PlayerUnitInfo& unit, ClipData& clip) {
    // Tested before the spare count, so a worn clip can be taken off even when its StackCount is
    // zero.
    if (const auto slot = std::ranges::find(unit.EquipClipUUIDs, clip.UUID); slot != unit.EquipClipUUIDs.end()) {
        TakeOff(*slot);
        return true;
    }
    if (clip.StackCount <= 0) return false;

    // The same row in another grade is swapped in place, which works with no free slot left and
    // logs no mount.
    if (std::string* slot = SlotWearing(unit, clip.TID())) {
        PutOn(*slot, clip);
        return true;
    }
    if (std::string* slot = FreeSlot(OpenSlots(unit))) {
        PutOn(*slot, clip);
        MyAnalytics::Log(fmt::format("MountClip_{}_{}", clip.TID(), clip.Grade));
        return true;
    }
    ScreenLink::ShowToast("CAN_NOT_EMPTY");
    return false;
}

}  // namespace

bool UserDataManager::IsEmptyClipSlot(int groupID) const {
    const auto unit = GetUnitInfoByGroupID(groupID);
    return groupID > 0 && unit && FreeSlot(unit->EquipClipUUIDs);
}

bool UserDataManager::IsEquipClip(int groupID, const std::shared_ptr<ClipData>& clip) const {
    return groupID > 0 && IsEquipClip(GetUnitInfoByGroupID(groupID), clip);
}

bool UserDataManager::IsEquipClip(const std::shared_ptr<PlayerUnitInfo>& unit,
                                  const std::shared_ptr<ClipData>& clip) const {
    return unit && clip && Contains(unit->EquipClipUUIDs, clip->UUID);
}

bool UserDataManager::IsSurvivorEquipClip(const std::shared_ptr<ClipData>& clip) const {
    return std::ranges::any_of(OwnUnits(), [&](const auto& unit) { return IsEquipClip(unit, clip); });
}

bool UserDataManager::IsEquipChangeClip(int groupID, const std::shared_ptr<ClipData>& clip) const {
    return groupID > 0 && IsEquipChangeClip(GetUnitInfoByGroupID(groupID), clip);
}

bool UserDataManager::IsEquipChangeClip(const std::shared_ptr<PlayerUnitInfo>& unit,
                                        const std::shared_ptr<ClipData>& clip) const {
    // Tells that EquipClip would swap grades. SlotWearing also matches the very clip that is worn,
    // hence the IsEquipClip test ahead of it.
    return unit && clip && !IsEquipClip(unit, clip) && SlotWearing(*unit, clip->TID());
}

bool UserDataManager::EquipClip(int groupID, const std::shared_ptr<ClipData>& clip) {
    const auto unit = GetUnitInfoByGroupID(groupID);
    // A screen may hand over a copy made for display; the count that matters is the owned record's.
    const auto owned = clip ? GetOwnClipData(clip->UUID) : nullptr;
    // ToggleClip stands last because it changes the slots; the checks before it must have passed
    // by then.
    if (groupID <= 0 || !unit || !owned || !ToggleClip(*unit, *owned)) return false;

    RefreshSeat(*unit);
    ObserverManager::Instance().OnEvent<eObserverType::Update_Clip>();
    return true;
}

bool UserDataManager::AutoEquipClips(const std::shared_ptr<PlayerUnitInfo>& unit, eClipPartType part) {
    if (!unit) return false;
    const auto fits = [part](const std::shared_ptr<ClipData>& clip) {
        return part == eClipPartType::ALL || clip->Table->Type == eClipPartType::ALL || clip->Table->Type == part;
    };

    // Checked before the slots are emptied, so a refusal leaves the survivor's clips where they
    // are.
    if (const auto spare = OwnSortClipDatas(part); spare.empty() || !fits(spare.front())) {
        ScreenLink::ShowToast("MESSAGE_15");
        return false;
    }

    std::ranges::for_each(unit->EquipClipUUIDs, TakeOff);
    // Listed again because TakeOff has just returned the worn copies to their stacks, and a clip
    // that had no spare copy can now appear.
    const auto clips = OwnSortClipDatas(part);
    const auto slots = OpenSlots(*unit);
    for (size_t i = 0; i < std::min(slots.size(), clips.size()) && fits(clips[i]); ++i) {
        // The slot takes the first fitting clip whose row is not worn yet, which need not be
        // clips[i]. From A of grade 5, A of grade 4 and B of grade 3, the first slot gets A of
        // grade 5 and the second passes over both A entries to B. This also keeps a record from
        // being taken twice from the list.
        const auto best = std::ranges::find_if(
            clips, [&](const auto& clip) { return fits(clip) && !SlotWearing(*unit, clip->TID()); });
        if (best != clips.end()) PutOn(slots[i], **best);
    }
    RefreshSeat(*unit);
    return true;
}
