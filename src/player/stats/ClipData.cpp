/*
 * Creates clip stacks and tracks which clips the player has ever obtained. The marks live in the
 * player's data under the clip's id alone, so all grades of a clip share one mark and one reward.
 */
#include "player/stats/ClipData.h"

#include "framework/storage/StoredFields.h"
#include "player/UserDataManager.h"
#include "player/record/FirstGetClipData.h"
#include "player/record/UserDatas.h"
#include "player/stats/UUID.h"

namespace {

FirstGetClipData* FindFirstGet(int tid) {
    for (const auto& mark : UserDataManager::Instance().UserData->FirstGetClips) {
        if (mark->TID == tid) return mark.get();
    }
    return nullptr;
}

}  // namespace

ClipData::ClipData(const ClipTableData* table, int grade) : StackCount(1), Grade(grade), UUID(NewUUID()) {
    Init(table);
    SetIsNew(true);
    SetFirstGetClip(true, TID());
}

ClipData::ClipData(int tid, int grade) : ClipData(TableManager::Instance().GetTable<ClipTableData>(tid), grade) {}

// Goes through the copy constructor, so the copy keeps the same UUID and sets neither a badge nor
// a mark.
ClipData::ClipData(const ClipData& clip, int stack) : ClipData(clip) {
    StackCount = stack;
}

void ClipData::StoredFields(StoredFieldList& fields) {
    fields.Add("StackCount", StackCount);
    fields.Add("Grade", Grade);
    fields.Add("IsLock", IsLock);
    fields.Add("UUID", UUID);
    InfoTable::StoredFields(fields);
}

int ClipData::IsFirstGetClip(int tid) {
    const FirstGetClipData* mark = FindFirstGet(tid);
    if (!mark) return -1;
    return mark->IsReward ? 0 : 1;
}

// Safe to repeat: obtaining a clip again adds no second mark and does not reopen a reward already
// taken. Taking the reward of a clip without a mark does nothing.
void ClipData::SetFirstGetClip(bool isSet, int tid) {
    if (FirstGetClipData* mark = FindFirstGet(tid)) {
        if (!isSet) mark->IsReward = true;
    } else if (isSet) {
        auto& marks = UserDataManager::Instance().UserData->FirstGetClips;
        marks.emplace_back(std::make_shared<FirstGetClipData>())->TID = tid;
    }
}

// Includes the grade, so clip 7 at grade 2 gives "Clip_7_2" and differs from the same clip at
// grade 3.
std::string ClipData::_newKey() const {
    return fmt::format("Clip_{}_{}", TID(), Grade);
}
