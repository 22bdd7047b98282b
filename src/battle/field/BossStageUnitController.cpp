/*
 * Runs a boss battle from loading to its result. OnLoad builds the boss off the screen and lists
 * it as active, OnStartGame gives it the car as its target and wakes it, and OnDieUnit ends the
 * game if the car died or else retires the unit. Boss is empty until its model has loaded, so the
 * methods called from outside test it before use.
 */
#include "battle/field/BossStageUnitController.h"

#include "battle/field/UnitManager.h"
#include "battle/flow/PlayManager.h"
#include "engine/scene/Scene.h"
#include "framework/assets/Resource.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/UUID.h"
#include "services/MyAnalytics.h"
#include "units/bosses/BossUnit.h"
#include "units/car/PlayerCar.h"

namespace UnitController::Boss {
namespace {

constexpr int BossLine = 1;

}  // namespace

Vec2 BossStageUnitController::SpawnPos() const {
    return _bossStartPos ? _bossStartPos->Position() : Vec2();
}

Routine BossStageUnitController::OnLoad() {
    _bossStartPos = Scene::Get().Root().FindBelow("BossStartPos");
    // Shared with the callback below, so that it lives until the model arrives.
    const auto info = std::make_shared<BossInfo>(*UserDataManager::Instance().BossStageInfo(), NewUUID(), BossLine);

    const std::string path = "Units/Enemys/Prefabs/" + info->Table->Prefab;
    Resource::InstantiateAsyncByArtPath(*this, eAssetBundlePathType::InGame, path, [this, info](Node* model) {
        if (!model) return;
        Boss = model->Add<BossUnit>();
        Boss->Info = info;
        // Gives the whole start position on the line. PlaceOffScreen then replaces its x and keeps
        // y and z, so it has to come later.
        info->StartPos = UnitManager::Instance().SetLineUnit(*Boss, info->StartLine);
        Boss->Init(*model);
        PlaceOffScreen();
        model->SetLayer(Scene::Get().LayerIndex(fmt::format("EnemyLine_0{}", info->StartLine)));
        model->SetName(fmt::format("BossLine_0{}_{}", info->StartLine, info->UUID));
        model->SetTag("Enemy");
        ActiveEnemyUnits.push_back(Boss);
    });
    // Yields for one frame and does not wait for the model; the callback fills Boss when the load
    // is done.
    co_await NextFrame();
}

Node* BossStageUnitController::OnStartGame(PlayerCar& player) {
    if (!Boss) return nullptr;
    Boss->Info->Target = &player;
    Boss->Refresh(eStateType::IDLE);
    return &Boss->GetNode();
}

void BossStageUnitController::ResetPosition() {
    // Outside the lobby the boss keeps its place, so a fight is not disturbed.
    if (Boss && PlayManager::Instance().IsLobby()) PlaceOffScreen();
}

void BossStageUnitController::PlaceOffScreen() {
    Vec3& start = Boss->Info->StartPos;
    // A CameraEdge of 12 and a GetSizeX of 3 put the boss at x = 15. As start is a reference, Info
    // keeps the new place too.
    start.x = Utility::CameraEdge + Boss->GetSizeX();
    Boss->GetNode().SetPosition(start);
    Boss->GetNode().SetDepth(start.z);
}

void BossStageUnitController::OnDieEnemyOwner(PlayerCar&) {
    PlayManager::Instance().OnEndGame(true);
}

void BossStageUnitController::OnDieUnit(BaseUnit& unit, const BaseUnitInfo& info) {
    if (info.UnitType() == eUnitType::PLAYER) {
        OnCarDestroyed();
    } else {
        Retire(unit);
    }
}

void BossStageUnitController::OnCarDestroyed() {
    // A boss whose death has played out has no state left, and must not get up again.
    if (Boss && !Boss->IsDie()) Boss->ChangeState(eStateType::IDLE);
    const bool isDefeat = PlayManager::Instance().OnEndGame(false);
    if (!Boss) return;
    // Passes on the damage dealt, not the health left: with 250 of 1000 left it is 750, and the
    // log below gets 25.
    if (isDefeat) UserDataManager::Instance().OnEndBoss(Boss->MaxHp() - Boss->CurHp());
    MyAnalytics::Log(fmt::format("Failed_BossHp_{}", FloorToInt(Boss->CurHp() / Boss->MaxHp() * 100)));
}

}  // namespace UnitController::Boss
