/*
 * Derives the strength and rewards of the current boss from its table rows and a stored count of
 * clears. The figures all go through Diffculty(), which stops at the BossMax setting, so they
 * level off while RealDiffculty keeps rising. LoadDatas must have found BossTable before the HP
 * getters are called.
 */
#include "player/stats/BossStageInfoData.h"

#include "framework/options/LocalGameData.h"
#include "framework/storage/StoredFields.h"
#include "player/stats/StatMath.h"
#include "tables/rows/WeaponTables.h"

BossStageInfoData::BossStageInfoData(const BossStageTableData* table) : RealDiffculty(1), IsCanADS(true) {
    Init(table);
}

void BossStageInfoData::LoadDatas() {
    if (!Table) Init(FirstTID);
    // Raises a stored 0 to 1, since the formulas use the difficulty less one as their number of
    // steps.
    RealDiffculty = std::max(RealDiffculty, 1);
    if (Table) BossTable = TableManager::Instance().GetTable<BossTableData>(Table->BossTID);
}

void BossStageInfoData::StoredFields(StoredFieldList& fields) {
    fields.Add("RealDiffculty", RealDiffculty);
    fields.Add("BossRemainHp", BossRemainHp);
    fields.Add("IsCanADS", IsCanADS);
    fields.AddReadOnly("WeaponTIDs", WeaponTIDs);
    InfoTable::StoredFields(fields);
}

int BossStageInfoData::Diffculty() const {
    return std::min(RealDiffculty, TableManager::Instance().GetValueInt("BossMax"));
}

// Difficulty 1 means no compounding, so the first fight has the row's own HP.
float BossStageInfoData::MaxHp() const {
    return Compounded(static_cast<float>(BossTable->Hp), BossTable->HPP, Diffculty() - 1);
}

float BossStageInfoData::HpGold() const {
    return Compounded(static_cast<float>(BossTable->HP_Gold), BossTable->HPP, Diffculty() - 1);
}

int BossStageInfoData::DropGear() const {
    const auto& settings = LocalGameData::Value();
    return settings.DefaultBossGearValue + settings.SubBossGearValue * RewardSteps(Table->DropGear);
}

int BossStageInfoData::DropDropWeapon() const {
    return std::min(LocalGameData::Value().DefaultBossCardValue + RewardSteps(Table->DropWeapon),
                    TableManager::Instance().GetValueInt("MaxDropWeaponCount"));
}

int BossStageInfoData::DropSurvivor() const {
    return std::min(LocalGameData::Value().DefaultBossCardValue + RewardSteps(Table->DropSurvivor),
                    TableManager::Instance().GetValueInt("MaxDropSurvivorCount"));
}

std::vector<const WeaponTableData*> BossStageInfoData::Weapons() {
    if (WeaponTIDs.empty()) {
        for (const WeaponTableData* row : Table->Weapons()) WeaponTIDs.push_back(row->ID);
    }
    std::vector<const WeaponTableData*> rows;
    // Ids whose row no longer exists are left out, so the result can be shorter than WeaponTIDs.
    for (const int tid : WeaponTIDs) {
        if (const auto* row = TableManager::Instance().GetTable<WeaponTableData>(tid)) rows.push_back(row);
    }
    return rows;
}

void BossStageInfoData::OnNext() {
    BossRemainHp = 0;
    ++RealDiffculty;
    WeaponTIDs.clear();
    // Without a next row the current one stays, and only the difficulty has grown. LoadDatas then
    // looks up the boss of whichever row is in place.
    if (const auto* next = TableManager::Instance().GetTable<BossStageTableData>(Table->Next_ID)) Init(next);
    LoadDatas();
}

// Counts full steps above difficulty 1: with 5 levels per step, difficulty 5 gives 0 and
// difficulty 11 gives 2. A step of 0 or less gives no extra reward and avoids dividing by zero.
int BossStageInfoData::RewardSteps(int levelsPerStep) const {
    return levelsPerStep > 0 ? (Diffculty() - 1) / levelsPerStep : 0;
}
