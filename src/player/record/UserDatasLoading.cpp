// A new player's record, and the rebuilding of a stored one.

#include "framework/options/LocalGameData.h"
#include "player/Lookup.h"
#include "player/record/Records.h"

namespace {

// Given to new players and to stored records that lack this balance.
constexpr float StartingAdSkips = 5;
constexpr eSceneType BattleModes[] = {eSceneType::Stage, eSceneType::Boss};

template <class Record>
void MakeIfMissing(std::shared_ptr<Record>& record) {
    if (!record) record = std::make_shared<Record>();
}

// Matches by the row's ID, so running a starter routine repeatedly adds no duplicates.
template <class Record, class Row>
void AddIfMissing(RecordList<Record>& records, const Row* row) {
    if (!RecordOf(records, row->ID)) records.push_back(std::make_shared<Record>(row));
}

template <class Row>
void Bind(InfoTable<Row>& record) {
    record.Load();
}

// Being an exact match, this overload is chosen over the template for survivors, which are loaded
// through `LoadDatas` instead of `Load`.
void Bind(PlayerUnitInfo& survivor) {
    survivor.LoadDatas();
}

template <class Record>
void BindOrShelve(std::shared_ptr<Record>& record, std::shared_ptr<Record>& shelf) {
    if (!record) return;
    Bind(*record);
    // A record still without a row after binding moves to the shelf and leaves an empty pointer
    // behind. A record with a row leaves the shelf untouched.
    if (!record->Table) shelf = std::exchange(record, nullptr);
}

// List version: a known, an empty and an unknown entry leave the known one in the list and the
// unknown one on the shelf. Repeated calls do not shelve an entry twice, because it has left the
// list.
template <class Record>
void BindOrShelve(RecordList<Record>& records, RecordList<Record>& shelf) {
    for (auto& record : records) {
        std::shared_ptr<Record> unknown;
        BindOrShelve(record, unknown);
        if (unknown) shelf.push_back(unknown);
    }
    // Removes the gaps left by shelving together with entries that were stored empty.
    std::erase(records, nullptr);
}

template <class Record>
void PutBack(std::shared_ptr<Record>& record, const std::shared_ptr<Record>& shelf) {
    // The live record wins: a pass unlocked after an unknown one was shelved is what gets stored.
    if (!record) record = shelf;
}

template <class Record>
void PutBack(RecordList<Record>& records, const RecordList<Record>& shelf) {
    records.insert(records.end(), shelf.begin(), shelf.end());
}

}  // namespace

// Builds the parts a new player needs at once. The attendance and patrol records are not made
// here; `AddMissingRecords` supplies them during loading.
void UserDatas::Default() {
    GunLevel = 1;
    SubGunLevel = 1;
    // `AddMissingBalances` fills only what is absent, so old balances must go first to get the
    // defaults.
    OwnCost.clear();
    AddMissingBalances();
    StageGold = 0;
    BossGold = 0;
    PlayerSaveBox.clear();
    // The bare subscript creates an empty box list for the mode.
    for (eSceneType mode : BattleModes) PlayerSaveBox[mode];

    // A stored text without a stage counts as a new player's, but may still list possessions.
    BindEntries();
    AddStartingWeapons();
    // Zero is the sign for the next two calls to choose a selection.
    SelectLeaderTID = SelectGunTID = SelectSubWeaponTID = 0;
    AddStartingSurvivors();
    AddStartingGuns();

    BossStageInfo = std::make_shared<BossStageInfoData>(RowOf<BossStageTableData>(BossStageInfoData::FirstTID));
    StageInfo = std::make_shared<StageInfoData>(Constant("StartStageTID"));
    NewMission();
    RndData = std::make_shared<RandomData>();
    RndData->Reset();
}

// The order matters: records must exist before they are bound, and unknown entries must be off the
// lists before selections are checked against them. The stage has to be loaded before its weapons
// are added. The daily reset comes last because it relies on the records made above.
void UserDatas::LoadDatas() {
    AddMissingBalances();
    AddMissingRecords();
    BossStageInfo->Load();
    // `StageInfo` is not among the records filled in above, so it must be present on entry;
    // `Default` creates it.
    StageInfo->Load();

    BindEntries();
    LimitNumbers();
    RepairEquipment();
    AddStageWeapons();
    RepairBoxes();
    // Survivors take up the equipped guns, which are certain only now.
    for (const auto& survivor : OwnUnits) survivor->LoadDatas();

    // This also covers a pass that was shelved a moment ago.
    if (!MissionPassData) UnlockMissionPass();
    // A stamp of 0 means no online save yet, so there is no earlier day to close.
    if (LastLogoutTime != 0) DayReset(false);
}

UserDatas UserDatas::ForStorage() const {
    // The copy has its own lists but shares the records in them. Putting entries back therefore
    // leaves the live lists alone, while changing a record through the copy would change the live
    // one.
    UserDatas stored = *this;
    PutBack(stored.OwnWeapons, _shelf.weapons);
    PutBack(stored.OwnGuns, _shelf.guns);
    PutBack(stored.OwnUnits, _shelf.units);
    PutBack(stored.OwnClipDatas, _shelf.clips);
    PutBack(stored.MissionDatas, _shelf.missions);
    PutBack(stored.EventMission, _shelf.event);
    PutBack(stored.ActivePopupPackage, _shelf.popupPackage);
    PutBack(stored.MissionPassData, _shelf.pass);
    return stored;
}

void UserDatas::AddMissingBalances() {
    // Dropping NaN and infinite balances first lets the lines below replace them with defaults. A
    // balance of 0 is kept.
    erase_if(OwnCost, [](const auto& balance) { return !std::isfinite(balance.second); });
    OwnCost.try_emplace(eCostType::GEAR, LocalGameData::Value().DefaultGearValue);
    OwnCost.try_emplace(eCostType::CRYSTAL, 0);
    OwnCost.try_emplace(eCostType::AD_SKIP, StartingAdSkips);
    OwnCost.try_emplace(eCostType::FREE_BOSS_KEY, LocalGameData::Value().DefaultBossKey);
    OwnCost.try_emplace(eCostType::CASH_BOSS_KEY, 0);
}

void UserDatas::AddMissingRecords() {
    // A boss record without a positive row ID is treated as missing and starts over at the first
    // boss.
    if (!BossStageInfo || BossStageInfo->TID() <= 0) {
        BossStageInfo = std::make_shared<BossStageInfoData>(RowOf<BossStageTableData>(BossStageInfoData::FirstTID));
    }
    MakeIfMissing(PatrolData);
    MakeIfMissing(AttendData);
    MakeIfMissing(StagePlayData);
    MakeIfMissing(BossPlayData);
    MakeIfMissing(RndData);
    for (eSceneType mode : BattleModes) {
        GoldAdsDelay.try_emplace(mode, 0);
        PlayerSaveBox.try_emplace(mode);
    }
}

void UserDatas::AddStartingWeapons() {
    for (const WeaponTableData* row : AllRows<WeaponTableData>()) {
        if (row->UnlockStage <= 0) AddIfMissing(OwnWeapons, row);
    }
}

void UserDatas::AddStartingSurvivors() {
    for (const SurvivorTableData* row : AllRows<SurvivorTableData>()) {
        if (row->UnlockType != eUnlockType::DEFAULT) continue;
        AddIfMissing(OwnUnits, row);
        // The first `DEFAULT` row becomes the leader; a selection that is already set stays.
        if (SelectLeaderTID == 0) SelectLeaderTID = row->ID;
    }
}

void UserDatas::AddStartingGuns() {
    // Remembered before the loop, because the loop itself sets the selection. The main gun takes
    // the first free row, the sub-weapon the last free one of its slot: with row 1 main and rows 2
    // and 3 sub, the picks are 1 and 3.
    const bool needsSubWeapon = SelectSubWeaponTID == 0;
    for (const GunTableData* row : AllRows<GunTableData>()) {
        if (row->UnlockStage > 0) continue;
        AddIfMissing(OwnGuns, row);
        if (SelectGunTID == 0) SelectGunTID = row->ID;
        if (needsSubWeapon && row->SlotType == GunTableData::SubSlot) SelectSubWeaponTID = row->ID;
    }
}

// Makes sure the player owns the weapons that the current stage names. If the stage has no row,
// nothing is added.
void UserDatas::AddStageWeapons() {
    const StageTableData* stage = StageInfo->Table;
    if (!stage) return;
    const int onSale[] = {stage->Weapon_ID_01, stage->Weapon_ID_02, stage->Weapon_ID_03};
    for (const WeaponTableData* row : AllRows<WeaponTableData>()) {
        if (Contains(onSale, row->ID)) AddIfMissing(OwnWeapons, row);
    }
}

void UserDatas::BindEntries() {
    // These two lists have no shelf: only empty entries go. Purchases of missing rows stay until
    // the daily reset judges them.
    std::erase(FirstGetClips, nullptr);
    std::erase(BuyProducts, nullptr);
    BindOrShelve(OwnWeapons, _shelf.weapons);
    BindOrShelve(OwnGuns, _shelf.guns);
    BindOrShelve(OwnClipDatas, _shelf.clips);
    BindOrShelve(OwnUnits, _shelf.units);
    BindOrShelve(MissionDatas, _shelf.missions);
    BindOrShelve(EventMission, _shelf.event);
    BindOrShelve(ActivePopupPackage, _shelf.popupPackage);
    BindOrShelve(MissionPassData, _shelf.pass);
}

// Selections are checked against the lists as bound, so one that points to a shelved entry is
// replaced as well.
void UserDatas::RepairEquipment() {
    if (OwnWeapons.empty()) AddStartingWeapons();

    if (!RecordOf(OwnUnits, SelectLeaderTID)) {
        SelectLeaderTID = 0;
        AddStartingSurvivors();
    }

    // Each selection is cleared on its own, so a valid sub-weapon survives when only the main gun
    // is gone.
    if (!RecordOf(OwnGuns, SelectGunTID)) SelectGunTID = 0;
    if (!RecordOf(OwnGuns, SelectSubWeaponTID)) SelectSubWeaponTID = 0;
    if (SelectGunTID == 0 || SelectSubWeaponTID == 0) AddStartingGuns();
}

void UserDatas::RepairBoxes() {
    for (auto& [mode, boxes] : PlayerSaveBox) {
        std::erase(boxes, nullptr);
        for (const auto& box : boxes) {
            // The box itself stays; only its link to a survivor the player does not own is
            // cleared. The survivor list must be final by now.
            if (!RecordOf(OwnUnits, box->BatchSurvivorTID)) box->BatchSurvivorTID = 0;
        }
    }
}
