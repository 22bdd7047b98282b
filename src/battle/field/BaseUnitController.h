#pragma once

#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/time/Routine.h"

class BaseUnit;
class BaseUnitInfo;
class EnemyUnit;
class Node;
class PlayerCar;

namespace UnitController {

/// The enemy side of one battle scene: who is on the field, who rests in the pools, and what each death leads to.
/// The `UnitManager` owns it and calls it.
class BaseUnitController : public Object {
public:
    explicit BaseUnitController(int tid) : CurStageTID(tid) {}

    /// Where new enemies appear.
    virtual Vec2 SpawnPos() const { return {}; }
    virtual Routine OnLoad() = 0;
    /// Wakes the barrack or the boss, and gives the node that the car drives towards.
    virtual Node* OnStartGame(PlayerCar& player) = 0;
    /// Updates the units, the newest first. An update may add and remove any of them.
    virtual void Update();
    virtual void OnDeleteScene();
    virtual void OnDieUnit(BaseUnit& unit, const BaseUnitInfo& info) = 0;
    virtual void OnDieEnemyOwner(PlayerCar& player) = 0;
    virtual void ResetPosition() {}

    // For developers: kill the barrack or the boss; kill everything else.
    void CheatClearWave() { Smite(true); }
    void CheatZombies() { Smite(false); }

    /// The units on the field now, the newest first, for a walk that may change the list. An entry goes empty when its
    /// unit leaves.
    std::vector<TargetHandle<BaseUnit>> NewestFirst() const;

    const int CurStageTID;
    /// In the order of their entry. The scene owns them; only `OnDeleteScene` destroys one, so they are never stale.
    std::vector<BaseUnit*> ActiveEnemyUnits;
    std::map<int, std::vector<Handle<EnemyUnit>>> PoolEnemyUnits;  // a stack for each enemy row

protected:
    /// Takes a unit off the field and ends every `TargetHandle` to it. A zombie goes back to its pool; only a boss
    /// stays in view.
    void Retire(BaseUnit& unit);

private:
    void Smite(bool isOwnerUnit);
};

}  // namespace UnitController
