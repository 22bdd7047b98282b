/*
 * Puts enemies on the field, reusing resting units from pools kept by row ID. The calls that
 * create or spawn a unit all end in Spawn, which either wakes a resting unit or loads the prefab,
 * adds one resting unit built from it and runs again, so that the second pass finds that unit.
 * SetEnemy then gives the unit a new info record, its layer, name and tag. EntryPoint chooses the
 * start when the caller named no position of its own.
 */
#include "battle/field/BaseUnitController.h"
#include "battle/field/UnitManager.h"
#include "engine/scene/Scene.h"
#include "framework/assets/Resource.h"
#include "framework/options/LocalGameData.h"
#include "framework/utility/Utility.h"
#include "player/stats/UUID.h"
#include "tables/TableManager.h"
#include "units/car/PlayerCar.h"
#include "units/enemies/EnemyKind.h"
#include "units/enemies/EnemyUnit.h"

namespace {

// A marker rather than a place: CreateUnit without an x ends up passing exactly this value, and
// SetEnemy answers it by asking EntryPoint.
constexpr Vec2 DefaultSpawnPos(UnitManager::AtSpawnPoint, 0);
constexpr float TakeOffHeight = 1;  // of a flyer that comes out in plain view

// Takes the unit that was added last. Null means that none is resting; a row ID asked for the
// first time gets an empty stack and so ends there too.
EnemyUnit* PopResting(UnitController::BaseUnitController& controller, int tid) {
    auto& stack = controller.PoolEnemyUnits[tid];
    if (stack.empty()) return nullptr;
    EnemyUnit* unit = stack.back();
    stack.pop_back();
    return unit;
}

}  // namespace

void UnitManager::OnPreCreateEnemy(const Template& model, const EnemyTableData* table) {
    Node& node = model.Instantiate(Pool);
    auto& unit = node.Add<EnemyUnit>();
    unit.Info = std::make_shared<EnemyInfo>(table, "DUMMY", Vec3(0), 0);
    unit.Init(node);
    node.SetActive(false);
    Ctr->PoolEnemyUnits[table->ID].push_back(unit);
}

void UnitManager::CreateUnit(int tid, int line) {
    CreateUnit(TableManager::Instance().GetTable<EnemyTableData>(tid), line, AtSpawnPoint);
}

void UnitManager::CreateUnit(const EnemyTableData* table, int line, float spawnX) {
    Spawn(table, nullptr, line, {spawnX, 0});
}

void UnitManager::SpawnUnit(int tid, const SkillTableData* skillTable, int line, Vec2 newSpawnPos) {
    Spawn(TableManager::Instance().GetTable<EnemyTableData>(tid), skillTable, line, newSpawnPos);
}

void UnitManager::Spawn(const EnemyTableData* table, const SkillTableData* skill, int line, Vec2 newSpawnPos) {
    if (!table) return Log::Error("An enemy without a row cannot be spawned");

    if (EnemyUnit* unit = PopResting(*Ctr, table->ID)) {
        // SetEnemy makes a new Info, so the skill has to be set after it or would be lost. The
        // unit joins the active list last, so the search for a free place in EntryPoint does not
        // run into the unit itself.
        SetEnemy(*unit, table, line, newSpawnPos);
        if (skill) unit->Info->Skill = skill;
        unit->Refresh(eStateType::MOVE);
        Ctr->ActiveEnemyUnits.push_back(unit);
        return;
    }

    const std::string path = fmt::format("Units/Enemys/Prefabs/{}.prefab", table->Path);
    // The load can finish after this call has returned, so the arguments are captured by value.
    // The two rows are only pointers and must outlive the load. If no model arrives, no enemy
    // appears.
    Resource::AsyncLoadByInGameArt(*Ctr, path, [this, table, skill, line, newSpawnPos](const TemplatePtr& model) {
        if (!model) return;
        OnPreCreateEnemy(*model, table);
        Spawn(table, skill, line, newSpawnPos);
    });
}

void UnitManager::SetEnemy(EnemyUnit& unit, const EnemyTableData* table, int line, Vec2 newSpawnPos) const {
    const Vec3 spawnPoint = SetLineUnit(unit, line);
    const int layer = Scene::Get().LayerIndex(fmt::format("EnemyLine_0{}", line));
    // A position given by the caller is used as it is, without the screen edge, flight height or
    // crowding being considered.
    const Vec3 start = newSpawnPos == DefaultSpawnPos ? EntryPoint(*table, spawnPoint, layer) : Vec3(newSpawnPos, 0);
    unit.Info = std::make_shared<EnemyInfo>(table, NewUUID(), start, line);
    unit.Info->Target = Player.Get();

    Node& node = unit.GetNode();
    node.SetLayer(std::max(layer, 0));
    node.SetName(fmt::format("EnemyLine_0{}_{}", line, unit.Info->UUID));
    // A mass below 1 counts as 1, so a mass of 0 gives the tag Enemy_1.
    node.SetTag(fmt::format("Enemy_{}", std::max(table->Mass, 1)));
}

Vec3 UnitManager::EntryPoint(const EnemyTableData& table, Vec3 spawnPoint, int layer) const {
    const LocalGameData& constants = LocalGameData::Value();
    const bool isOffScreen = glm::distance(Player->Pos(), Vec2(spawnPoint)) > Utility::CameraEdge;
    Vec3 point = spawnPoint;
    // A spawn point farther away than the camera's edge is pulled in to just beyond it. With the
    // player at x 10, an edge of 8 and a size of 2, the enemy starts at x 20.
    if (isOffScreen) point.x = Player->Pos().x + Utility::CameraEdge + table.Size;

    // The kinds named here are raised and may overlap others. The rest, when out of view, step
    // right by their size until the place is free: with a size of 2 and units of that width at 20
    // and 22 on the layer, the start is 24. A size of 0 would never move on, hence the check.
    if (table.Type == EnemyKind::TentacleEater) {
        point.y += constants.FlightZombieHeght_02;
    } else if (table.Type == EnemyKind::FlyingShooter || table.Type == EnemyKind::FlyingBeam) {
        point.y += isOffScreen ? constants.FlightZombieHeght_01 : TakeOffHeight;
    } else if (isOffScreen && table.Size > 0) {
        while (IsEnemyUnitAtPosition(point, layer)) point.x += table.Size;
    }
    return point;
}

bool UnitManager::IsEnemyUnitAtPosition(Vec2 pos, int layer) const {
    return std::ranges::any_of(ActiveEnemyUnits(), [&](const BaseUnit* unit) {
        // The width is that of the unit already there, not of the newcomer. A unit 2 wide at x 20
        // blocks 21 at the same height, but not 22.
        return unit->Layer() == layer && glm::distance(unit->Pos(), pos) < unit->GetSizeX();
    });
}
