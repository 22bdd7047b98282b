/*
 * Turns a survivor's level, costume and clips into the bonuses of a seat, and keeps the progress
 * behind them. After reading, `AfterRead` repairs the stored fields and `LoadDatas` binds them to
 * table rows. `RefreshClipStats` then gathers all bonuses in `ClipStats`, from which
 * `GetClipValue` and `Defence` read. The costume and bonus getters dereference `Table`, so they
 * need a survivor whose row was found.
 */
#include "player/stats/PlayerUnitInfo.h"

#include "framework/storage/StoredFields.h"
#include "platform/PreferenceStore.h"
#include "player/UserDataManager.h"
#include "player/stats/ClipData.h"
#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"
#include "player/stats/WeaponData.h"

namespace {

// Gives 0 when the group has no default piece. `LoadDatas` takes 0 as unset and looks again.
int DefaultPieceID(int groupID, eSkinPartType part) {
    const CostumTableData* piece = DefaultPiece(groupID, part);
    return piece ? piece->ID : 0;
}

}  // namespace

PlayerUnitInfo::PlayerUnitInfo(const SurvivorTableData* table) : Table(table) {
    TID = table->ID;
    SetDefault(table->GroupID);
}

PlayerUnitInfo::PlayerUnitInfo(int tid) : Table(TableManager::Instance().GetTable<SurvivorTableData>(tid)) {
    // The id is set before the badge, because `BadgeKey` is built from it.
    TID = tid;
    SetIsNew(true);
    if (Table) SetDefault(Table->GroupID);
}

void PlayerUnitInfo::SetDefault(int groupID) {
    SelectPartHead = DefaultPieceID(groupID, eSkinPartType::HEAD);
    SelectPartBody = DefaultPieceID(groupID, eSkinPartType::BODY);
    EquipClipUUIDs.assign(MaxClipSlots, {});
}

void PlayerUnitInfo::LoadDatas() {
    CurHp = MaxHp();
    Table = TableManager::Instance().GetTable<SurvivorTableData>(TID);
    // Without a row the level row is not bound. While `ExpTable` is null, `IsMaxLv` holds and
    // `Levelup` refuses.
    if (!Table) return;

    // Only an unset id is replaced. A positive id that does not fit stays stored, and `WornPiece`
    // falls back to the default each time it is asked.
    if (SelectPartHead <= 0) SelectPartHead = DefaultPieceID(Table->GroupID, eSkinPartType::HEAD);
    if (SelectPartBody <= 0) SelectPartBody = DefaultPieceID(Table->GroupID, eSkinPartType::BODY);
    ExpTable = RowOfLevel<SurvivorEXPTableData>(Level);
    SelectGun = UserDataManager::Instance().GetEquipGunData();
    SelectSubWeapon = UserDataManager::Instance().GetEquipSubWeaponData();
}

void PlayerUnitInfo::StoredFields(StoredFieldList& fields) {
    fields.Add("SelectPartHead", SelectPartHead);
    fields.Add("SelectPartBody", SelectPartBody);
    fields.Add("Level", Level);
    fields.Add("StackCount", StackCount);
    fields.AddArray("EquipClipUUIDs", EquipClipUUIDs);
    fields.Add("TID", TID);
}

void PlayerUnitInfo::AfterRead() {
    // `AddATK` and `AddHP` multiply by `Level - 1`, which must not go negative.
    Level = std::max(Level, 1);
    // A shorter stored list gains free slots, and entries past the sixth are dropped.
    EquipClipUUIDs.resize(MaxClipSlots);
}

// The badge is kept in the preference store under the survivor's id and not among the stored
// fields, so two objects with the same id share it.
bool PlayerUnitInfo::IsNew() const {
    return PreferenceStore::Get().GetInt(BadgeKey()) > 0;
}

void PlayerUnitInfo::SetIsNew(bool isNew) {
    if (isNew) {
        PreferenceStore::Get().SetInt(BadgeKey(), 1);
    } else {
        PreferenceStore::Get().DeleteKey(BadgeKey());
    }
}

bool PlayerUnitInfo::Levelup() {
    // `IsMaxLv` is tested first because it also covers a null `ExpTable`.
    if (IsMaxLv() || StackCount < ExpTable->Need_Card) return false;
    // The price comes from the row of the level being left, so it is taken before `ExpTable` moves
    // on. With 12 cards and a price of 10, 2 remain.
    StackCount -= ExpTable->Need_Card;
    ExpTable = RowOfLevel<SurvivorEXPTableData>(++Level);
    return true;
}

int PlayerUnitInfo::GetUnlockLevel(int slotNum) const {
    const auto* step = TableManager::Instance().GetSearchTable<SurvivorEXPTableData>(
        [&](const SurvivorEXPTableData& row) { return row.MountClipCount == slotNum; });
    return step ? step->Level : 0;
}

int PlayerUnitInfo::GetClipCount(eClipPartType type) const {
    const auto serves = [&](const auto& clip) { return clip->Table->Type == type; };
    return static_cast<int>(std::ranges::count_if(WornClips(), serves));
}

eClipPartType PlayerUnitInfo::ClipPartType() const {
    using enum eClipPartType;
    // On a tie the type named first wins, so a survivor without clips counts as LEADER. Clips of
    // type ALL have no part in this.
    return std::ranges::max({LEADER, MELEE, MIDRANGE, LONGRANGE}, {}, [&](auto type) { return GetClipCount(type); });
}

int PlayerUnitInfo::GetCostumValue(eStatType statType) const {
    for (const CostumTableData* piece : {BodyTable(), HeadTable()}) {
        // The null check matters, since a group may lack a default piece for the part.
        if (piece && piece->StatType_01 == statType) return piece->StatValue_01;
    }
    return 0;
}

float PlayerUnitInfo::Defence() const {
    // A clip value of 500 gives 0.05.
    return PerMyriad(GetClipValue(eWeaponEnhanceType::DEFENCE));
}

void PlayerUnitInfo::RefreshClipStats(const std::shared_ptr<WeaponData>& weapon) {
    const eClipPartType seat = weapon ? weapon->Table()->Type : eClipPartType::LEADER;
    // The map is emptied in place and not replaced, because the leader's guns hold a pointer to
    // it. Without the clearing, each refresh would add the bonuses again.
    ClipStats->Clear();
    ClipStats->Add(eWeaponEnhanceType::ATTACK_POWER_01, TotalAddATK());
    ClipStats->Add(eWeaponEnhanceType::HP, TotalAddHP());
    for (const auto& clip : WornClips()) {
        const ClipTableData& row = *clip->Table;
        // A MELEE clip counts beside a MELEE weapon but not in the leader's seat, while an ALL
        // clip counts in both.
        if (row.Type == eClipPartType::ALL || row.Type == seat) ClipStats->Add(row.EnhanceType, clip->StatValue());
    }
}

const CostumTableData* PlayerUnitInfo::WornPiece(eSkinPartType part, int costumeTID) const {
    const auto* piece = TableManager::Instance().GetTable<CostumTableData>(costumeTID);
    // A piece for the other body part or of another survivor group is refused, even if its row
    // exists.
    const bool fits = piece && piece->SkinPart == part && piece->GroupID == Table->GroupID;
    return fits ? piece : DefaultPiece(Table->GroupID, part);
}

std::vector<std::shared_ptr<ClipData>> PlayerUnitInfo::WornClips() const {
    std::vector<std::shared_ptr<ClipData>> clips;
    for (const std::string& uuid : EquipClipUUIDs) {
        auto clip = UserDataManager::Instance().GetOwnClipData(uuid);
        // Callers dereference `clip->Table`, so clips without a row are left out. An index in the
        // result is therefore not a slot number.
        if (clip && clip->Table) clips.push_back(std::move(clip));
    }
    return clips;
}

std::string PlayerUnitInfo::BadgeKey() const {
    return fmt::format("NEW_Survivor_{}", TID);
}
