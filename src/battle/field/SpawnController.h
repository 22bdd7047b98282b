#pragma once

#include <bitset>
#include <vector>

#include "engine/base/Object.h"

class UnitManager;
struct WaveUnitTableData;

namespace Spawn {

/// The schedule of one kind of enemy within a wave.
struct SpawnData {
    void Reset() { SpawnRemainTime = SpawnTime; }

    int TypeValue = 0;          // the kind, 1 to 10
    int SpawnCount = 1;         // enemies in a batch
    float SpawnRemainTime = 0;  // seconds until the next batch
    float SpawnTime = 0;        // seconds between batches
};

/// One row of the wave table as a schedule.
struct WaveData {
    explicit WaveData(const WaveUnitTableData* table);

    /// The schedule that spreads `count` enemies of a kind over the wave.
    SpawnData Add(int type, int count) const;

    const WaveUnitTableData* Table;
    float RemainTime;  // the wave's length in seconds
    std::vector<SpawnData> Spawns;
};

/// A barrack's waves. It ticks once a second of game time, and each tick sends out a batch of every kind that is due.
/// The last wave never ends. Its ticks and its waiting batch members are dropped with it.
class SpawnController final : public Object {
public:
    using Lines = std::bitset<4>;

    SpawnController(int enerGroupID, int groupID);

    /// One tick, which queues the next.
    void Spawn();
    /// One batch. `ignoreLine` must leave one of the lines 1 to 3 open.
    void Spawn(SpawnData& data, int spawnType, Lines ignoreLine);
    /// Nothing more is spawned.
    void Clear();

    float Runtime = 0;                // seconds, in whole ticks
    std::vector<WaveData> SapwnList;  // the waves still to run, the current one first

private:
    /// Sends the due kind, or a plainer one when the field has enough of it.
    void SpawnDue(SpawnData& data);

    int _EnermyGroupID;
    Handle<UnitManager> UnitMgr;  // empty once cleared
};

}  // namespace Spawn
