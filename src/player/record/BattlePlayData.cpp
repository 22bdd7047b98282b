/*
 * Works out energy rates and prices from table constants, and runs the roulette offered after
 * repeated losses. StartGame empties the energy and places a roulette if one is due. Failed counts
 * the losses that lead to it, and RewardRoulet starts that count again. Reset forgets the stage's
 * energy level and barrack but keeps the losses.
 */
#include "player/record/BattlePlayData.h"

#include "framework/options/LocalGameData.h"
#include "framework/storage/StoredFields.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/BattleLink.h"
#include "player/stats/StageInfoData.h"
#include "player/stats/StatMath.h"
#include "tables/rows/RouletteTables.h"

namespace {

float ScaledConstant(std::string_view id) {
    return TableManager::Instance().GetValue(id, true);
}

std::vector<const RouletteTableData*> UnlockedRoulettes() {
    const int clearCount = UserDataManager::Instance().StageInfo()->StageClearCount();
    return RowsWhere<RouletteTableData>([clearCount](const RouletteTableData& row) {
        // The comparison is strict: a row with Unlock_Stage 5 opens at the sixth cleared stage.
        return row.Type != eRouletteType::NONE && row.Unlock_Stage < clearCount;
    });
}

}  // namespace

float BattlePlayData::EnergyRegen() const {
    // The bonus multiplies the base and the level's share together; an AddPer equal to Myriad
    // would double the rate.
    return (ScaledConstant("Energy_Regen") + ScaledConstant("Energy_RegenP") * EnergyLevel) * (1 + AddPer / Myriad);
}

int BattlePlayData::EnergyAdsRegen() const {
    return FloorToInt(EnergyRegen() * LocalGameData::Value().EnergyValueADS);
}

int BattlePlayData::EnergyUpgradeCost() const {
    // Growth compounds. At level 0 the factor is 1 and the base price holds; a constant of 1.1
    // gives 1.21 at level 2. Rounding down happens once, at the end, so it does not build up over
    // levels.
    const float growth = std::pow(ScaledConstant("Energy_UpgradeP"), static_cast<float>(EnergyLevel));
    return FloorToInt(ScaledConstant("Energy_Need_Gold") * growth);
}

bool BattlePlayData::IsCanRoulet() const {
    // A barrack number is required because StartRoulet places the roulette by it.
    return FaileCount >= Constant("RouletteAppearCount") && LastBarrackNumber > 0;
}

void BattlePlayData::StartGame() {
    CurValue = 0;
    AddPer = UserDataManager::Instance().GetOwnCostumeStatValue(eStatType::ENEGY_RECOVER);
    if (IsCanRoulet()) StartRoulet();
}

void BattlePlayData::StartRoulet() {
    const auto candidates = UnlockedRoulettes();
    ActiveRoulet = candidates.empty() ? nullptr : PickOne(candidates);
    if (ActiveRoulet) BattleLink::PlaceRoulette(LastBarrackNumber, *ActiveRoulet);
}

void BattlePlayData::RewardRoulet() {
    ActiveRoulet = nullptr;
    FaileCount = 0;
}

void BattlePlayData::Failed() {
    // Losses do not count while a roulette is on offer or before one is unlocked. FaileCount stays
    // at its level until RewardRoulet, so an offer not taken comes up again in a later battle.
    if (!ActiveRoulet && !UnlockedRoulettes().empty()) ++FaileCount;
}

void BattlePlayData::Reset() {
    EnergyLevel = 0;
    LastBarrackNumber = 0;
}

void BattlePlayData::StoredFields(StoredFieldList& fields) {
    fields.Add("EnergyLevel", EnergyLevel);
    fields.Add("FaileCount", FaileCount);
    fields.Add("LastBarrackNumber", LastBarrackNumber);
}
