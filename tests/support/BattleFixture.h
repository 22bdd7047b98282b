#pragma once

#include <memory>
#include <vector>

#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "support/ScreenFixture.h"
#include "units/barrack/BarrackUnit.h"
#include "units/bosses/BossUnit.h"
#include "units/car/PlayerCar.h"
#include "units/enemies/EnemyUnit.h"

/// The whole game in a battle scene, on the shipped content. A test enters a scene, builds the car, starts the battle,
/// places enemies and lets time run. The player owns every weapon and survivor and has finished the tutorials.
class BattleFixture : public ScreenFixture {
protected:
    // Rows of the shipped tables.
    static constexpr int FirstStage = 10001, FirstBoss = 11001;
    static constexpr int Saw = 1001, Flamer = 1002, Gatling = 1003, Spikes = 1004, Rockets = 1005, Plasma = 1006,
                         Shocker = 1007;
    static constexpr int Walker = 1101;

    void SetUp() override {}

    // These three end in the lobby, with its popups closed.

    void EnterStage(int tid = FirstStage);
    void EnterBoss(int tid = FirstBoss);
    /// After something has asked for another scene.
    void AwaitLobby();

    /// Builds a box in the lobby, free of charge; 0 leaves its mount or its seat empty.
    std::shared_ptr<CarBoxInfo> AddBox(int weaponTID = 0, int survivorTID = 0);

    /// As the start button does.
    void StartBattle();
    /// A stage's battle with nothing in it but what the test places: the car stands at x = 0 with its leader holding
    /// fire, and the barrack stands far away and sends nothing.
    void StartQuietBattle();
    void HoldLeaderFire(bool isHeld = true);

    /// Puts an enemy on its line at `x`, or a flyer `height` above that. It sets off at once.
    EnemyUnit& Place(int tid, float x, int line = 1, float height = 0);
    /// One that does nothing, though it can be hit and killed.
    EnemyUnit& PlaceDummy(int tid, float x, int line = 1, float height = 0);
    /// The id of the first enemy row with that template.
    static int EnemyNamed(std::string_view path);
    /// A hit without a weapon, at the unit's own position.
    static void Hurt(BaseUnit& unit, float damage);

    static PlayManager& Play() { return PlayManager::Instance(); }
    static UnitManager& Field() { return UnitManager::Instance(); }
    static PlayerCar& Car() { return *Field().Player; }
    /// The one in play.
    static BarrackUnit& Barrack();
    static BossUnit& Boss();
    /// The living ones, oldest first.
    static std::vector<EnemyUnit*> Zombies();
    /// Of the car and its standing boxes together.
    static float TotalHp();

private:
    void PrepareRecord(int stageTID, int bossTID);
};
