/*
 * Leads the battle along a chain of barrack places found in the map. `OnLoad` sorts them and
 * builds a barrack on the first; the fall of a barrack moves `CurBatchBarrack` on, points the car
 * at the new place and builds there. The start of the battle and the end of a load both try to
 * wake the barrack, since either may come last: the first barrack loads before the battle has
 * given the controller its car, the later ones after.
 */
#include "battle/field/StageUnitController.h"

#include "battle/effects/RouletteObject.h"
#include "battle/field/BatchBarrackObject.h"
#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/scene/Scene.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "tables/TableManager.h"
#include "tables/rows/RouletteTables.h"
#include "units/barrack/BarrackUnit.h"
#include "units/car/PlayerCar.h"

namespace UnitController::Stage {

Vec2 StageUnitController::SpawnPos() const {
    return CurBatchBarrack ? CurBatchBarrack->SpawnTf->Position() : Vec2();
}

Routine StageUnitController::OnLoad() {
    BatchBarracks.clear();
    for (BatchBarrackObject* place : Scene::Get().Root().AllBelow<BatchBarrackObject>()) {
        place->GetNode().SetParent(UnitManager::Instance().GetLineTf(0), Keep::World);
        BatchBarracks.push_back(place);
    }
    if (BatchBarracks.empty()) {
        Log::Error("The map of stage {} has no place for a barrack", CurStageTID);
        co_return;
    }

    // Only the first place is taken from this order; from there the chain follows `NextBarrack`.
    // `CreateRouletObject` indexes the sorted list.
    std::ranges::sort(BatchBarracks, {}, [](const auto& place) { return place->Number; });
    CurBatchBarrack = BatchBarracks.front();
    CreateBarrack();
    while (_isLoadingBarrack) co_await NextFrame();
}

Node* StageUnitController::OnStartGame(PlayerCar& player) {
    _player = player;
    WakeBarrack();
    return CurBatchBarrack ? &CurBatchBarrack->GetNode() : nullptr;
}

void StageUnitController::CreateBarrack() {
    const Handle<BatchBarrackObject> place = CurBatchBarrack;
    const auto* row = TableManager::Instance().GetSearchTable<BarrackTableData>([&](const BarrackTableData& barrack) {
        return barrack.Stage == CurStageTID && barrack.Number == place->Number;
    });
    if (!row) return Log::Error("Stage {} has no barrack {}", CurStageTID, place->Number);

    // Raised before the request, so that the callback has the last word even if it came at once. A
    // failed load lowers it too, or `OnLoad` would wait forever.
    _isLoadingBarrack = true;
    const std::string path = "Units/Barracks/Prefabs/" + row->Prefab;
    Resource::InstantiateAsyncByArtPath(*this, eAssetBundlePathType::InGame, path, [this, place, row](Node* model) {
        _isLoadingBarrack = false;
        if (!model) return;
        Utility::SetParent(*model, &place->GetNode());
        auto& barrack = model->Add<BarrackUnit>();
        barrack.Info = std::make_shared<BarrackInfo>(row);
        barrack.Init(*model);
        // `WakeBarrack` finds the unit through its place, so this has to come first.
        place->BarrackUnit = barrack;
        ActiveEnemyUnits.push_back(&barrack);
        WakeBarrack();
    });
}

void StageUnitController::CreateRouletObject(int barrackNumber, const RouletteTableData* table) {
    if (barrackNumber < 0 || barrackNumber >= std::ssize(BatchBarracks)) return;
    // A place at x 60 and a distance of 15 put the roulette at x 45. The point is fixed here,
    // before the load.
    Vec2 point = BatchBarracks[barrackNumber]->Pos();
    point.x -= static_cast<float>(TableManager::Instance().GetValueInt("RouletteAppearDisance"));

    const auto place = [point](RouletteObject* roulette) {
        if (!roulette) return;
        roulette->GetNode().SetPosition(point);
        roulette->GetNode().SetDepth(0);
        roulette->Set(*UnitManager::Instance().Player);
    };
    PoolManager::Instance().AsyncCreateObject<RouletteObject>(*this, "Objects/Prefabs", table->Path,
                                                              eAssetBundlePathType::InGame, place);
}

void StageUnitController::OnDieEnemyOwner(PlayerCar& player) {
    // Must come before `CurBatchBarrack` moves on, as `CurBarrack` goes by it.
    if (BarrackUnit* fallen = CurBarrack()) fallen->ClearSpawn();
    UserDataManager::Instance().UpdateMission(eMissionType::KILL_BARRACK, 1);

    PlayManager& play = PlayManager::Instance();
    if (!CurBatchBarrack->NextBarrack) {
        play.OnEndGame(true);
        return;
    }
    // Shots that were in the air at a defeat can still bring a barrack down.
    if (play.GameStateType() == eGameStateType::FAIL) return;

    int& furthest = play.PlayData()->LastBarrackNumber;
    // Never lowered: a record of 3 stays 3 when barrack 2 falls.
    furthest = std::max(furthest, CurBatchBarrack->Number);
    // The way point and `CreateBarrack` both go by the new place. `_player` is set by now, so the
    // barrack wakes as soon as it has loaded.
    CurBatchBarrack = CurBatchBarrack->NextBarrack;
    player.Info->WayPoint = CurBatchBarrack->GetNode();
    CreateBarrack();
}

void StageUnitController::OnDieUnit(BaseUnit& unit, const BaseUnitInfo& info) {
    if (info.UnitType() != eUnitType::PLAYER) return Retire(unit);
    if (BarrackUnit* barrack = CurBarrack()) barrack->ClearSpawn();
    PlayManager::Instance().OnEndGame(false);
}

BarrackUnit* StageUnitController::CurBarrack() const {
    return CurBatchBarrack ? CurBatchBarrack->BarrackUnit.Get() : nullptr;
}

void StageUnitController::WakeBarrack() const {
    BarrackUnit* barrack = CurBarrack();
    if (!barrack || !_player) return;
    barrack->Info->Target = _player.Get();
    barrack->Refresh(eStateType::IDLE);
}

}  // namespace UnitController::Stage
