/*
 * Brings the whole game to a battle in a known state and lets a test steer it. A complete record
 * is stored first, then the game starts and waits in the lobby, where boxes are added to the car.
 * Starting the battle ends that phase, and enemies are placed on the field from then on. Purchases
 * and hits go through the game's own handlers, so their usual effects follow.
 */
#include "support/BattleFixture.h"

#include "battle/field/BatchBarrackObject.h"
#include "battle/field/BossStageUnitController.h"
#include "battle/field/StageUnitController.h"
#include "framework/assets/Resource.h"
#include "framework/scenes/SceneLoadManager.h"
#include "player/record/UserDatas.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/StageInfoData.h"
#include "player/stats/UserWeaponData.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/SurvivorTables.h"
#include "units/survivors/SurvivorLeader.h"

namespace {

constexpr float FarAway = 150;

// Needs a stage scene: the cast to a reference throws std::bad_cast for any other controller.
BatchBarrackObject& CurrentPlace() {
    return *dynamic_cast<UnitController::Stage::StageUnitController&>(*UnitManager::Instance().Ctr).CurBatchBarrack;
}

}  // namespace

void BattleFixture::PrepareRecord(int stageTID, int bossTID) {
    StartManagers();
    User().SetIsGDPR(true);
    User().ReloadUserData();

    const TableManager& tables = TableManager::Instance();
    UserDatas& record = *User().UserData;
    record.StageInfo->Init(stageTID);
    record.BossStageInfo->Init(bossTID);
    // Adds just what is missing, so that a weapon the new record already has is not owned twice.
    for (const auto* row : tables.GetAllTableData<WeaponTableData>()) {
        if (!User().IsOwnWeapons(row->ID)) record.OwnWeapons.push_back(std::make_shared<UserWeaponData>(row));
    }
    for (const auto* row : tables.GetAllTableData<SurvivorTableData>()) {
        if (!User().GetUnitInfo(row->ID)) User().AddSurvivorUnit(row->ID, 1);
    }
    for (const auto* row : tables.GetAllTableData<TutorialTableData>()) record.ClearTutorials.push_back(row->ID);
    // The callers start the game right after this, so the changes have to be stored by now.
    User().OnSave(false, 0);
}

void BattleFixture::EnterStage(int tid) {
    PrepareRecord(tid, FirstBoss);
    StartGame();
    AwaitLobby();
}

void BattleFixture::EnterBoss(int tid) {
    PrepareRecord(FirstStage, tid);
    StartGame();
    AwaitLobby();
    // The way to the boss leads through the stage, so its lobby must be ready before the change is
    // asked for.
    Play().GotoBoss();
    AwaitLobby();
}

void BattleFixture::AwaitLobby() {
    RunUntil([] {
        // IsLoad is asked first because Car() goes through the UnitManager, and the conditions
        // after it are skipped while it is false.
        return UnitManager::IsLoad() && !SceneLoadManager::Instance().IsChangeScene &&
               Car().CurStateType() == eStateType::LOBBY;
    });
    // Popups come up once the scene has settled. The loop below stops after 20, so one that will
    // not close cannot hang the test.
    Settle();
    // Closing one popup brings up the next.
    for (int popups = 0; popups < 20 && Screens().OnABBCanvas(eCanvasType::Popup); ++popups) Settle();
}

std::shared_ptr<CarBoxInfo> BattleFixture::AddBox(int weaponTID, int survivorTID) {
    // The box is bought through the real handler with a million in gold, and the old amount is put
    // back at the end, which makes it free.
    const float gold = Play().OwnGoldValue();
    Play().SetOwnGoldValue(1e6f);
    Play().OnAddBox();
    const std::shared_ptr<CarBoxInfo> box = Car().Info->BoxInfos.back();
    if (weaponTID > 0) {
        // The scene has loaded only the weapons that it sells.
        const auto* row = TableManager::Instance().GetTable<WeaponTableData>(weaponTID);
        // Counts the open loads. It goes up before each request, so a load that answers at once is
        // counted correctly too. The callbacks hold it by reference, so the wait must finish
        // before this block ends.
        int loading = 0;
        for (const std::string& path : {row->Path_01, row->Path_02, row->Path_03}) {
            ++loading;
            Resource::AsyncLoadByInGameArt(Play(), "Guns/Prefabs/" + path + ".prefab", [&](auto) { --loading; });
        }
        RunUntil([&] { return loading == 0; });
        // The drawn offer is replaced by the wanted weapon alone, so index 0 below is sure to pick
        // it.
        box->GachaWeapons = {row};
        Play().OnSelectWeapon(0, box);
    }
    if (survivorTID > 0) Play().OnBatchSurvivor(box, User().GetUnitInfo(survivorTID));
    Play().SetOwnGoldValue(gold);
    return box;
}

void BattleFixture::StartBattle() {
    Play().OnStartGame();
    ASSERT_TRUE(Play().IsPlay());
}

void BattleFixture::StartQuietBattle() {
    // Cleared and moved before the start, so that the barrack neither sends anything nor stands in
    // the way from the first frame on.
    Barrack().ClearSpawn();
    CurrentPlace().GetNode().SetPosition({FarAway, CurrentPlace().Pos().y});
    StartBattle();
    // Without a way point the car has nowhere to drive and stays at x = 0.
    Car().Info->WayPoint = nullptr;
    HoldLeaderFire();
    RunFor(0.25);
}

void BattleFixture::HoldLeaderFire(bool isHeld) {
    Car().Unit()->StateCtr.IsDisable = isHeld;
}

EnemyUnit& BattleFixture::Place(int tid, float x, int line, float height) {
    const auto* row = TableManager::Instance().GetTable<EnemyTableData>(tid);
    // A scene may not have prepared this enemy. Its pool is then empty and gets a unit first,
    // which the spawn below can take.
    if (Field().Ctr->PoolEnemyUnits[tid].empty()) {
        Field().OnPreCreateEnemy(*Template::Load("Units/Enemys/Prefabs/" + row->Path), row);
    }
    Field().SpawnUnit(tid, nullptr, line, {x, Field().GetLineTf(line)->Position().y + height});
    // The unit just spawned is the last active one, so it has to be fetched before anything else
    // spawns.
    return dynamic_cast<EnemyUnit&>(*Field().ActiveEnemyUnits().back());
}

EnemyUnit& BattleFixture::PlaceDummy(int tid, float x, int line, float height) {
    EnemyUnit& unit = Place(tid, x, line, height);
    // No frame runs between placing and disabling, so the unit does not take a single step.
    unit.StateCtr.IsDisable = true;
    return unit;
}

int BattleFixture::EnemyNamed(std::string_view path) {
    const auto* row = TableManager::Instance().GetSearchTable<EnemyTableData>(
        [&](const EnemyTableData& enemy) { return enemy.Path == path; });
    // A missing row fails with the name in the message instead of being read through a null
    // pointer.
    if (!row) throw StepFailure(fmt::format("no enemy is made from {}", path));
    return row->ID;
}

void BattleFixture::Hurt(BaseUnit& unit, float damage) {
    unit.OnTakeDamage(nullptr, unit.Pos(), damage, false, false, nullptr);
}

BarrackUnit& BattleFixture::Barrack() {
    return *CurrentPlace().BarrackUnit;
}

BossUnit& BattleFixture::Boss() {
    // Needs a boss scene, and throws std::bad_cast in a stage.
    return *dynamic_cast<UnitController::Boss::BossStageUnitController&>(*Field().Ctr).Boss;
}

std::vector<EnemyUnit*> BattleFixture::Zombies() {
    std::vector<EnemyUnit*> zombies;
    for (BaseUnit* unit : Field().ActiveEnemyUnits()) {
        // Dying units can still be in the active list, so they are left out here.
        if (auto* zombie = dynamic_cast<EnemyUnit*>(unit); zombie && !zombie->IsDie()) zombies.push_back(zombie);
    }
    return zombies;
}

float BattleFixture::TotalHp() {
    float total = Car().CurHp();
    for (const auto& box : Car().Info->BoxInfos) total += box->CurHp;
    return total;
}
