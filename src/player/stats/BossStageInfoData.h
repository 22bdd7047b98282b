#pragma once

#include <vector>

#include "tables/InfoTable.h"
#include "tables/rows/EnemyTables.h"
#include "tables/rows/StageTables.h"

/// The player's progress through the bosses, and the strength and rewards of the current one.
class BossStageInfoData final : public InfoTable<BossStageTableData> {
public:
    static constexpr int FirstTID = 11001;

    BossStageInfoData() = default;
    /// A new player's progress.
    explicit BossStageInfoData(const BossStageTableData* table);

    /// A stored id that names no row gives way to the first boss's; the difficulty is kept.
    void LoadDatas() override;
    void StoredFields(StoredFieldList& fields);

    /// `RealDiffculty`, up to the level beyond which bosses get no harder.
    int Diffculty() const;
    float MaxHp() const;
    /// The gold that is paid out over the boss's whole HP.
    float HpGold() const;

    // The rewards of a clear: gear, weapon cards and survivor cards.
    int DropGear() const;
    int DropDropWeapon() const;
    int DropSurvivor() const;

    /// The weapons on sale in this fight. The first call fixes them until the boss is beaten or the game restarts.
    std::vector<const WeaponTableData*> Weapons();
    /// Counts a clear. A boss without a successor is fought again, one level harder.
    void OnNext();

    int RealDiffculty = 0;   // 1 before any clear
    float BossRemainHp = 0;  // despite its name, the damage that earlier fights have dealt to this boss
    bool IsCanADS = false;   // today's boss key for an ad is still to be had
    const BossTableData* BossTable = nullptr;

private:
    int RewardSteps(int levelsPerStep) const;

    std::vector<int> WeaponTIDs;
};
