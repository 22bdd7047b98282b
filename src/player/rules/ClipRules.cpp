// Drawing, listing and engrafting clips.

#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/RandomController.h"
#include "player/record/Records.h"
#include "player/stats/UUID.h"
#include "services/MyAnalytics.h"

namespace {

// Grades are whole numbers from 1 up to this value, and weight lists are indexed from 0, so index
// 0 stands for grade 1.
constexpr int TopGrade = static_cast<int>(eGradeType::MYTHIC);

// StartGrade is a lower bound with no upper one: a row with StartGrade 3 qualifies for grade 3, 4
// and beyond. ALL lifts the filter on the part, but a row whose own Type is ALL is not found when
// a specific part is asked for.
std::vector<const ClipTableData*> Candidates(eClipPartType part, int grade) {
    return RowsWhere<ClipTableData>([=](const ClipTableData& row) {
        return row.StartGrade <= grade && (part == eClipPartType::ALL || row.Type == part);
    });
}

/// How many clips of the next grade the spare copies of `grade` make.
int EngraftYield(int grade, const RecordList<ClipData>& copies) {
    // With nothing to draw one grade up, the yield is zero, and EngraftClip then consumes no
    // copies of this grade.
    if (Candidates(eClipPartType::ALL, grade + 1).empty()) return 0;
    // The division drops the remainder. Were EngraftCount 5, 13 copies would make 2 clips and 3
    // copies would stay with the player.
    return static_cast<int>(copies.size()) / UserDataManager::EngraftCount;
}

}  // namespace

bool UserDataManager::CanDrawClips(eClipPartType part, std::span<const int> weights) {
    // Candidates only grow with the grade, so the lowest grade that can come up decides.
    const auto lowest = std::ranges::find_if(weights, [](int weight) { return weight > 0; });
    // Weights of {0, 0, 30, 70} first come up at index 2, so grade 3 is tested. A list without a
    // positive weight allows no draw.
    return lowest != weights.end() && !Candidates(part, static_cast<int>(lowest - weights.begin()) + 1).empty();
}

// The grade is drawn anew for every clip, and the clip itself comes from the same stream, so
// changing the order or number of draws changes what a seeded stream gives.
void UserDataManager::AddGachaClips(eClipPartType part, int count, std::span<const int> weights, RewardList& rewards,
                                    int streamKey) {
    for (int i = 0; i < count; ++i) AddClip(part, RndCtr->GetProbability(weights, streamKey) + 1, rewards, streamKey);
}

void UserDataManager::AddClipsOfGacha(int gachaTID, int count, RewardList& rewards) {
    const auto* gacha = RowOf<GachaTableData>(gachaTID);
    if (!gacha) return Log::Error("The gacha {} is unknown", gachaTID);
    AddGachaClips(gacha->Type, count, gacha->Rates(), rewards, RandomController::SharedStream);
}

void UserDataManager::AddClip(eClipPartType part, int grade, RewardList& rewards, int streamKey) {
    // The draw has already stored the clip in the owned list; the reward entry just reports it. A
    // failed draw leaves both untouched.
    if (const auto clip = GachaClipData(part, grade, streamKey)) {
        AddRewardData(rewards, eRewardType::CLIP, 1, clip->TID(), grade);
    }
}

// Returns the owned record itself, not a copy, so a change made through the result changes the
// player's data.
std::shared_ptr<ClipData> UserDataManager::GachaClipData(eClipPartType part, int grade, int streamKey) {
    const auto candidates = Candidates(part, grade);
    // Candidates does not limit the grade from above, so a grade past TopGrade has to be refused
    // here.
    if (grade < 1 || grade > TopGrade || candidates.empty()) {
        Log::Error("No {} clip of grade {} can be drawn", EnumName(part), grade);
        return nullptr;
    }

    const ClipTableData* row = candidates[RndCtr->Range(0, static_cast<int>(candidates.size()), streamKey)];
    // One record stands for a clip row in one grade. A record at StackCount 0, kept because a
    // survivor wears it, is found here too and counts up again.
    if (const auto owned = GetOwnClipData(row->ID, grade)) {
        ++owned->StackCount;
        return owned;
    }
    const auto clip = std::make_shared<ClipData>(row, grade);
    // A game that is started twice with one seed draws the same ids again.
    while (GetOwnClipData(clip->UUID)) clip->UUID = NewUUID();
    return UserData->OwnClipDatas.emplace_back(clip);
}

RecordList<ClipData> UserDataManager::OwnClipDatas() const {
    RecordList<ClipData> clips = UserData->OwnClipDatas;
    // The list is a copy, so the player's records stay, but its entries are shared with them. A
    // count of zero belongs to a clip whose copies are all worn.
    std::erase_if(clips, [](const auto& clip) { return clip->StackCount <= 0; });
    return clips;
}

RecordList<ClipData> UserDataManager::OwnSortClipDatas(eClipPartType favoured) const {
    RecordList<ClipData> clips = OwnClipDatas();
    // Favoured clips sort first with the highest grade leading, the rest by TID: grades 5 and 3 of
    // the favoured type get (0, -5) and (0, -3), another type with TID 12 gets (1, 12).
    std::ranges::stable_sort(clips, {}, [favoured](const auto& clip) {
        return clip->Table->Type == favoured ? std::pair(0, -clip->Grade) : std::pair(1, clip->TID());
    });
    return clips;
}

std::shared_ptr<ClipData> UserDataManager::GetOwnClipData(std::string_view uuid) const {
    if (uuid.empty()) return nullptr;
    return FirstRecord(UserData->OwnClipDatas, [uuid](const ClipData& clip) { return clip.UUID == uuid; });
}

std::shared_ptr<ClipData> UserDataManager::GetOwnClipData(int tid, int grade) const {
    return FirstRecord(UserData->OwnClipDatas,
                       [=](const ClipData& clip) { return clip.TID() == tid && clip.Grade == grade; });
}

std::map<int, RecordList<ClipData>> UserDataManager::OwnEngraftClipDatas() const {
    std::map<int, RecordList<ClipData>> copies;
    for (const auto& clip : UserData->OwnClipDatas) {
        if (clip->IsLock || clip->Grade >= TopGrade) continue;
        // A stack is spread into single copies that keep the UUID, since EngraftClip hands it to
        // ConsumeClip. Worn copies are missing from StackCount and so are never used up.
        for (int i = 0; i < clip->StackCount; ++i) copies[clip->Grade].push_back(std::make_shared<ClipData>(*clip, 1));
    }
    return copies;
}

bool UserDataManager::IsCanClipEngraft() const {
    return std::ranges::any_of(OwnEngraftClipDatas(),
                               [](const auto& entry) { return EngraftYield(entry.first, entry.second) > 0; });
}

RecordList<ClipData> UserDataManager::EngraftClip() {
    RecordList<ClipData> made;
    // The map is built once before the loop, so clips made here are not engrafted again in the
    // same call.
    for (const auto& [grade, copies] : OwnEngraftClipDatas()) {
        const int yield = EngraftYield(grade, copies);
        // The copies own the UUID strings passed on, so these outlive a record that ConsumeClip
        // erases.
        for (const auto& copy : std::span(copies).first(yield * EngraftCount)) ConsumeClip(copy->UUID);

        for (int i = 0; i < yield; ++i) {
            const auto clip = GachaClipData(eClipPartType::ALL, grade + 1, RandomController::EngraftStream);
            if (!clip) break;
            // The entries in made are copies that start at 1, so StackCount tells how many this
            // call made, not how many the player owns.
            if (const auto same = FirstRecord(made, [&](const ClipData& entry) { return entry.UUID == clip->UUID; })) {
                ++same->StackCount;
            } else {
                made.push_back(std::make_shared<ClipData>(*clip, 1));
            }
        }
    }

    for (const auto& clip : made) {
        MyAnalytics::Log(fmt::format("EngraftClip_{}_{}_{}", clip->TID(), clip->Grade, clip->StackCount));
    }
    ObserverManager::Instance().OnEvent<eObserverType::Update_Clip>();
    return made;
}

void UserDataManager::ConsumeClip(std::string_view uuid) {
    const auto clip = GetOwnClipData(uuid);
    // The record goes with its last spare copy unless a survivor still wears it. It then stays at
    // zero, because the slot holds just the UUID and could not be resolved without it.
    if (clip && --clip->StackCount <= 0 && !IsSurvivorEquipClip(clip)) std::erase(UserData->OwnClipDatas, clip);
}
