/*
 * Plays the waves of one group against a clock of one-second ticks. The constructor queues them by
 * end time; from then on only the front wave counts down, and a kind that is due is checked
 * against what already lives on the lines before its batch goes to `UnitManager`. Each tick books
 * the next, so `Spawn()` is to be called from outside just once. `Clear` ends the chain by
 * emptying what the tick tests first.
 */
#include "battle/field/SpawnController.h"

#include <array>
#include <numeric>
#include <optional>

#include "battle/field/UnitManager.h"
#include "engine/host/Random.h"
#include "framework/events/JobManager.h"
#include "framework/options/LocalGameData.h"
#include "framework/utility/Utility.h"
#include "tables/TableManager.h"
#include "tables/rows/EnemyTables.h"
#include "tables/rows/StageTables.h"
#include "units/base/BaseUnit.h"
#include "units/enemies/EnemyKind.h"

namespace Spawn {
namespace {

constexpr float TickSeconds = 1;
constexpr float BatchStagger = 0.1f;  // seconds between the members of a batch
constexpr int BigLine = 0;
constexpr int FirstCommonLine = 1;

using LineCounts = std::array<int, Utility::EndLineNum>;

// Dying units are still in the list, but take up no room under a cap.
LineCounts CountLiving(const UnitManager& field, int type) {
    LineCounts counts{};
    for (const BaseUnit* unit : field.ActiveEnemyUnits()) {
        if (unit->TypeValue() == type && !unit->IsDie()) ++counts.at(unit->Line());
    }
    return counts;
}

/// How many of a kind one line may hold.
std::optional<int> LineCap(int type) {
    const LocalGameData& constants = LocalGameData::Value();
    switch (type) {
        case EnemyKind::Shooter: return constants.MaxLongAttackCount;
        case EnemyKind::Thrower: return constants.MaxLongAttackCount_2;
        case EnemyKind::FlyingShooter:
        case EnemyKind::FlyingBeam: return constants.MaxFlightCount;
        default: return std::nullopt;
    }
}

bool IsBig(int type) {
    return type == EnemyKind::BigElite || type == EnemyKind::TentacleEater;
}

int DrawLine(int type, SpawnController::Lines ignored) {
    if (IsBig(type)) return BigLine;
    int line = 0;
    do {
        line = Random::Range(FirstCommonLine, Utility::EndLineNum);
    } while (ignored[line]);
    return line;
}

}  // namespace

WaveData::WaveData(const WaveUnitTableData* table)
    : Table(table), RemainTime(static_cast<float>(table->End_Time - table->Start_Time)) {
    for (int type = 1; type <= WaveUnitTableData::KindCount; ++type) {
        if (table->CountOf(type) > 0) Spawns.push_back(Add(type, table->CountOf(type)));
    }
}

// 20 enemies in 60 seconds come singly, 3 seconds apart; 120 come in batches of 2 with a gap of
// 0.5, which is due at every tick. `count` divides, so it must not be 0.
SpawnData WaveData::Add(int type, int count) const {
    const auto total = static_cast<float>(count);
    const int batchSize = RemainTime > 0 ? std::max(FloorToInt(total / RemainTime), 1) : 1;
    return {type, batchSize, RemainTime / total, RemainTime / total};
}

SpawnController::SpawnController(int enerGroupID, int groupID)
    : _EnermyGroupID(enerGroupID), UnitMgr(UnitManager::Instance()) {
    for (const WaveUnitTableData* row : TableManager::Instance().GetAllTableData<WaveUnitTableData>()) {
        if (row->GroupID == groupID) SapwnList.emplace_back(row);
    }
    std::ranges::stable_sort(SapwnList, {}, [](const WaveData& wave) { return wave.Table->End_Time; });
    Log::Debug("Check CreateSpawn Data");
}

void SpawnController::Spawn() {
    if (SapwnList.empty() || !UnitMgr) return;

    Runtime += TickSeconds;
    const WaveUnitTableData& head = *SapwnList.front().Table;
    if (Runtime >= static_cast<float>(head.Start_Time)) {
        // The next wave counts down in the same tick that drops the old one. `head` is the table's
        // row, so the erase does not touch it.
        if (SapwnList.size() > 1 && Runtime >= static_cast<float>(head.End_Time)) SapwnList.erase(SapwnList.begin());
        for (SpawnData& data : SapwnList.front().Spawns) {
            data.SpawnRemainTime -= TickSeconds;
            if (data.SpawnRemainTime <= 0) SpawnDue(data);
        }
    }

    Log::Debug("Check Push Spawn");
    JobManager::Instance().PushAfter(*this, TickSeconds, false, [this] { Spawn(); });
}

void SpawnController::SpawnDue(SpawnData& data) {
    int type = data.TypeValue;
    const LineCounts living = CountLiving(*UnitMgr, type);
    Lines full;

    if (const auto cap = LineCap(type)) {
        for (int line = FirstCommonLine; line < Utility::EndLineNum; ++line) full[line] = living[line] >= *cap;
        // `DrawLine` would never return with all three lines closed. Walkers have no cap, so they
        // may use them all.
        if (full.count() == Utility::EndLineNum - FirstCommonLine) {
            type = EnemyKind::Walker;
            full.reset();
        }
    } else if (IsBig(type) && std::reduce(living.begin(), living.end()) > 0) {
        type = type == EnemyKind::BigElite ? EnemyKind::HeavyElite : EnemyKind::Walker;
    }
    Spawn(data, type, full);
}

void SpawnController::Spawn(SpawnData& data, int spawnType, Lines ignoreLine) {
    // Comes before the search, so a kind without a row waits out its gap before the error is
    // logged again.
    data.Reset();
    const auto candidates = TableManager::Instance().GetSearchListcsTable<EnemyTableData>(
        [&](const EnemyTableData& row) { return row.Type == spawnType && row.GroupID == _EnermyGroupID; });
    if (candidates.empty()) return Log::Error("The enemy group {} has no kind {}", _EnermyGroupID, spawnType);

    for (int i = 0; i < data.SpawnCount; ++i) {
        const int line = DrawLine(spawnType, ignoreLine);
        Log::Debug("Check Spawn {}/{}", spawnType, line);
        const EnemyTableData* row = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
        // `Clear` can come before a delayed member's turn, hence the test. A batch of 3 enters at
        // 0, 0.1 and 0.2 seconds.
        const auto create = [this, row, line] {
            if (UnitMgr) UnitMgr->CreateUnit(row, line, UnitManager::AtSpawnPoint);
        };
        if (i == 0) {
            create();
        } else {
            JobManager::Instance().PushAfter(*this, static_cast<float>(i) * BatchStagger, false, create);
        }
    }
}

void SpawnController::Clear() {
    SapwnList.clear();
    UnitMgr = nullptr;
}

}  // namespace Spawn
