#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/time/Routine.h"
#include "framework/core/Manager.h"
#include "framework/scenes/SceneType.h"

class BaseUnit;
class BaseUnitInfo;
class EnemyUnit;
class PlayerCar;
class Template;
struct EnemyTableData;
struct SkillTableData;
enum class eStateType : uint8_t;

namespace UnitController {
class BaseUnitController;
}

/// The battlefield of one scene: its four lines, the car, and the controller that holds the enemy side. It creates and
/// places enemies, updates every unit once a frame, routes deaths, and answers every question about who is where.
///
/// A *live* enemy is one of `ActiveEnemyUnits` (barracks and the boss included) with HP left. Queries go through them
/// in the order in which they entered the battle. The units of a result stay in memory until the frame ends.
class UnitManager final : public DataManager<UnitManager>, public IManagerUpdate {
public:
    using Units = std::vector<BaseUnit*>;

    /// As a `spawnX`: at the controller's spawn point, or at the edge of the screen when that is nearer.
    static constexpr float AtSpawnPoint = -1;

    Handle<Node> Pool;  // the parent of the enemies that have not fought yet
    Handle<Node> Line_00, Line_01, Line_02, Line_03;
    Handle<PlayerCar> Player;
    std::unique_ptr<UnitController::BaseUnitController> Ctr;  // null outside a stage or a boss fight
    PhysicsMaterialPtr PhysicsMaterial;                       // of every enemy, and of the car

    UnitManager();
    ~UnitManager() override;

    void Delete() override;
    void UpdateManager() override;

    // The life of a scene.

    /// Lays out the lines and makes the controller.
    Routine OnPreLoad(eSceneType curScene);
    /// Builds the first barrack or the boss, the car and its leader, and starts the updates.
    Routine OnLoad(eSceneType curScene);
    Routine CreatePlayerCar();
    void OnStartGame();
    Routine DeleteScene();
    /// The edge of the screen has moved.
    void ResetPosition();

    /// Dying units are in it until their death has played out.
    const Units& ActiveEnemyUnits() const;
    /// The number of the barrack in play; 0 outside a stage.
    int BarracNumber() const;

    // Lines, numbered 0 to 3. Line 0 is that of the big units.

    /// Null for any other number.
    Node* GetLineTf(int line) const;
    /// The height of the line's ground. Any other number gives line 3's.
    float GetLineY(int line) const;
    /// How high a heap on the line may grow.
    float MaxY(int line) const;
    /// Puts the unit under its line, and gives the line's point at the controller's spawn x.
    Vec3 SetLineUnit(BaseUnit& unit, int line) const;

    // Enemies. One that has to be loaded first enters the battle in a later frame.

    /// Adds one resting enemy to the row's pool.
    void OnPreCreateEnemy(const Template& model, const EnemyTableData* table);
    void CreateUnit(int tid, int line);
    /// At (`spawnX`, 0), unless that is `AtSpawnPoint`.
    void CreateUnit(const EnemyTableData* table, int line, float spawnX);
    /// An enemy with another skill than its row's.
    void SpawnUnit(int tid, const SkillTableData* skillTable, int line, Vec2 newSpawnPos);
    /// Gives the unit the record, place, layer, name and tag of a new life.
    void SetEnemy(EnemyUnit& unit, const EnemyTableData* table, int line, Vec2 newSpawnPos) const;
    /// Some unit on that layer, alive or not, is nearer than its own width.
    bool IsEnemyUnitAtPosition(Vec2 pos, int layer) const;

    // Deaths.

    /// A barrack or the boss has died, and takes its horde with it.
    void OnEnemyOwnerDie();
    /// A unit's death has played out, or it has left the field.
    void OnDieUnit(BaseUnit& unit, const BaseUnitInfo& info);

    // Queries among the live enemies. A `layer` is an index into the scene's layers.

    /// The leftmost within the range along x. A barrack, a boss or a near flyer that is met on the way goes first.
    BaseUnit* FindBestDistanceEnemyByLeader(Vec2 playerPos, float searchRange) const;
    /// One within the range along x. The earlier ones are likelier.
    BaseUnit* FindRandomEnemy(Vec2 playerPos, float searchRange) const;
    /// Those whose feet lie in a cone of about 45 degrees to each side of `dir`.
    Units FindRangeEnemys(Vec2 pos, Vec2 dir, float distance, int layer) const;
    /// Those in such a cone of the length `distance + radius`. `dir` is a unit vector.
    Units FindRadiusRangeEnemys(Vec2 pos, Vec2 dir, float distance, int layer, float radius) const;
    /// Those nearer than `searchRange`.
    Units FindRangeEnemys(Vec2 playerPos, float searchRange) const;
    /// Those no farther than `round`.
    Units FindRoundTargets(Vec2 pos, float round) const;
    Units FindHitBoxTargets(const Collider* collider) const;
    /// The nearest along x that has the state.
    BaseUnit* FindCanStateByMinDistance(Vec2 pos, float dis, eStateType state) const;
    /// Those within `distance` whose collider holds `pos`.
    Units FindRangeEnemyLayers(Vec2 pos, float distance, LayerMask layerMask) const;

    static Vec2 ClosestPointInRect(const Rect& rect, Vec2 point) { return glm::clamp(point, rect.min, rect.max); }

private:
    /// A null `skill` leaves the enemy its row's.
    void Spawn(const EnemyTableData* table, const SkillTableData* skill, int line, Vec2 newSpawnPos);
    Vec3 EntryPoint(const EnemyTableData& table, Vec3 spawnPoint, int layer) const;
    void CreateLeader() const;
    void CreateCarHpBars() const;
};
