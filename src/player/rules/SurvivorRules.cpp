// Survivors: the leader, cards and levels.

#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/BattleLink.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "services/MyAnalytics.h"

namespace {

// Calls Levelup() until it returns false, so one call can raise a survivor several levels. Both
// UnitLevelup and AllUnitLevelup go through here, and `event` tells them apart in the log.
UnitLvupData SpendCards(PlayerUnitInfo& unit, std::string_view event) {
    // Copied before the loop, because the unit is changed in place and its old level and totals
    // could not be read afterwards. The log line below carries the new level instead.
    const UnitLvupData before{unit.Level, unit.TotalAddATK(), unit.TotalAddHP(), unit.Table->GroupID};
    while (unit.Levelup()) continue;
    MyAnalytics::Log(fmt::format("{}_{}_{}", event, unit.TID, unit.Level));
    return before;
}

}  // namespace

const RecordList<PlayerUnitInfo>& UserDataManager::OwnUnits() const {
    return UserData->OwnUnits;
}

int UserDataManager::OwnUnitCount() const {
    return static_cast<int>(OwnUnits().size());
}

std::shared_ptr<PlayerUnitInfo> UserDataManager::GetUnitInfo(int tid) const {
    return RecordOf(OwnUnits(), tid);
}

std::shared_ptr<PlayerUnitInfo> UserDataManager::GetUnitInfoByGroupID(int groupID) const {
    return FirstRecord(OwnUnits(), [groupID](const PlayerUnitInfo& unit) { return unit.Table->GroupID == groupID; });
}

std::shared_ptr<PlayerUnitInfo> UserDataManager::GetLeaderUnitInfo() const {
    return GetUnitInfo(UserData->SelectLeaderTID);
}

bool UserDataManager::IsLeaderUnit(int tid) const {
    return tid == UserData->SelectLeaderTID;
}

// Does nothing for a survivor that is not owned. The equipped guns are stored with the player
// rather than with a survivor, so the new leader is given the current pair here.
void UserDataManager::ChangeLeader(int tid) {
    const auto leader = GetUnitInfo(tid);
    if (!leader) return;

    UserData->SelectLeaderTID = tid;
    MyAnalytics::Log(fmt::format("ChangeLeader_{}", tid));
    leader->SelectGun = GetEquipGunData();
    leader->SelectSubWeapon = GetEquipSubWeaponData();
}

bool UserDataManager::IsSurvivorMaxLevel(int tid) const {
    const auto unit = GetUnitInfo(tid);
    return unit && unit->IsMaxLv();
}

// Having exactly enough cards passes: with Need_Card at 10, a StackCount of 10 is enough and 9 is
// not. A null unit counts as not ready.
bool UserDataManager::IsCanUnitLvup(const std::shared_ptr<PlayerUnitInfo>& unit) const {
    return unit && !unit->IsMaxLv() && unit->StackCount >= unit->ExpTable->Need_Card;
}

bool UserDataManager::IsCanUnitLvupByOne() const {
    return std::ranges::any_of(OwnUnits(), [this](const auto& unit) { return IsCanUnitLvup(unit); });
}

// `before` is written only on success, so the caller must not read it after false. A survivor that
// is not owned fails silently; the other refusals show a toast, MESSAGE_06 at the top level and
// MESSAGE_11 when cards are short.
bool UserDataManager::UnitLevelup(int groupID, UnitLvupData& before) {
    const auto unit = GetUnitInfoByGroupID(groupID);
    if (!unit) return false;
    if (!IsCanUnitLvup(unit)) {
        ScreenLink::ShowToast(unit->IsMaxLv() ? "MESSAGE_06" : "MESSAGE_11");
        return false;
    }
    before = SpendCards(*unit, "SurvivorLvup");
    return true;
}

// Returns one entry for each survivor that was raised, holding its state before the rise. The
// result is empty, and no toast appears, when nobody could be raised.
std::vector<UnitLvupData> UserDataManager::AllUnitLevelup() {
    std::vector<UnitLvupData> levelled;
    for (const auto& unit : OwnUnits()) {
        if (IsCanUnitLvup(unit)) levelled.push_back(SpendCards(*unit, "AllSurvivorLvup"));
    }
    return levelled;
}

// The ownership test cannot be dropped: IsSurvivorMaxLevel also returns false for a survivor that
// is not owned, so without it those would be listed too.
std::vector<const SurvivorTableData*> UserDataManager::UpgradableSurvivors() const {
    return RowsWhere<SurvivorTableData>(
        [this](const SurvivorTableData& row) { return GetUnitInfo(row.ID) && !IsSurvivorMaxLevel(row.ID); });
}

void UserDataManager::AddSurvivorUnit(int tid, int count) {
    if (const auto owned = GetUnitInfo(tid)) {
        owned->StackCount += count;
        return;
    }
    // A record without a row must not get into the list, as GetUnitInfoByGroupID reads
    // Table->GroupID of the records it visits without a check.
    if (!RowOf<SurvivorTableData>(tid)) return Log::Error("The survivor {} is unknown", tid);

    const auto unit = std::make_shared<PlayerUnitInfo>(tid);
    unit->LoadDatas();
    // The first copy becomes the survivor itself and the rest become cards: a count of 5 leaves 4.
    // An owned survivor, handled above, gets the full count.
    unit->StackCount = std::max(count - 1, 0);
    UserData->OwnUnits.push_back(unit);
}

void UserDataManager::AddSurvivorByItems(const SurvivorTableData* row, RewardList& rewards) {
    if (row) AddRewardData(rewards, eRewardType::SURVIVOR, 1, row->ID);
}

// Does nothing when no box seats this survivor. The clip stats are refreshed before they are
// passed to the weapon, and the HUD is told last so that it can read the new values.
void UserDataManager::RefreshSeat(PlayerUnitInfo& unit) {
    const auto box = BattleLink::BoxSeating(unit.TID);
    if (!box) return;

    unit.RefreshClipStats(box->SelectWeapon);
    if (box->SelectWeapon) box->SelectWeapon->SetClipStat(unit.ClipStats);
    ObserverManager::Instance().OnEvent<eObserverType::Update_HUD_WeaponSlot>();
}

// STAGE_CLEAR is the only kind that can report a lock here; other kinds return false. With a value
// of 3, two cleared stages are still locked and three are open.
bool UserDataManager::IsLock(eUnlockType type, int value) const {
    return type == eUnlockType::STAGE_CLEAR && StageInfo()->StageClearCount() < value;
}

std::string UserDataManager::GetLockText(eUnlockType type, int value) const {
    switch (type) {
        case eUnlockType::STAGE_CLEAR: return TableManager::Instance().GetString("UNLOCK_TEXT_01", value);
        case eUnlockType::CRYSTAL: return TableManager::Instance().GetString("UNLOCK_TEXT_02", value);
        case eUnlockType::LEVEL: return TableManager::Instance().GetString("UNLOCK_TEXT_03", value);
        default: return {};
    }
}
