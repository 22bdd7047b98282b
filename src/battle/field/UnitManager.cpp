/*
 * Sets up a battle scene, hands the enemy side to a controller chosen by the scene type, and
 * passes updates and deaths on to it. The order is fixed: `OnPreLoad` makes the lines, the
 * controller and the shared physics material, `OnLoad` builds the units on those lines,
 * `OnStartGame` sets the car moving, and `DeleteScene` stops the updates before it clears up.
 * Deaths come in through `OnEnemyOwnerDie` and `OnDieUnit`, and the controller decides what they
 * mean for the battle.
 */
#include "battle/field/UnitManager.h"

#include "battle/field/BatchBarrackObject.h"
#include "battle/field/BossStageUnitController.h"
#include "battle/field/StageUnitController.h"
#include "battle/flow/PlayManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "framework/assets/Resource.h"
#include "framework/events/JobManager.h"
#include "framework/options/LocalGameData.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/BossStageInfoData.h"
#include "ui/UIManager.h"
#include "ui/hud/HealthBars.h"
#include "units/car/BoxObject.h"
#include "units/car/CarObject.h"
#include "units/car/PlayerCar.h"
#include "units/survivors/UnitModel.h"

namespace {

constexpr Vec2 FloorPosition(85, -1);  // under its line
constexpr Vec2 FloorScale(200, 1);
constexpr float HeapHeadroom = 0.5f;  // above the leader

Node& SceneObject(std::string_view name) {
    Node* node = Scene::Get().Root().FindBelow(name);
    if (!node) Log::Fatal(fmt::format("the battle scene has no {}", name));
    return *node;
}

// The map's ground becomes the first child of the line, where `GetLineY` looks for it. Nothing may
// be put in front of it.
Node& CreateLine(int line, std::string_view name, float y, float depth) {
    Node& node = Utility::CreateRuleObject(name);
    node.SetLayer(Scene::Get().LayerIndex(fmt::format("EnemyLine_0{}", line)));
    node.SetPosition({0, y});
    node.SetDepth(depth);
    Utility::SetParent(SceneObject(fmt::format("Map_0{}", line)), &node, FloorPosition, FloorScale);
    return node;
}

template <class T>
Routine LoadInGame(const Object& owner, std::string path, std::shared_ptr<const T>& asset) {
    // A flag of its own, since a failed load also ends with a null asset. The callback writes to
    // this frame and to the caller's `asset`, so both must stay alive until it has run.
    bool isLoaded = false;
    Resource::AsyncLoadByInGameArt<T>(owner, path, [&](std::shared_ptr<const T> loaded) {
        asset = std::move(loaded);
        isLoaded = true;
    });
    while (!isLoaded) co_await NextFrame();
    if (!asset) Log::Fatal(fmt::format("a battle cannot do without {}", path));
}

}  // namespace

// Defined here, where the controller's type is complete, as `unique_ptr` needs it to delete one.
UnitManager::UnitManager() = default;

UnitManager::~UnitManager() = default;

void UnitManager::Delete() {
    Player = nullptr;
    Ctr.reset();
}

void UnitManager::UpdateManager() {
    if (Player) Player->UpdateUnit();
    if (Ctr) Ctr->Update();
}

Routine UnitManager::OnPreLoad(eSceneType curScene) {
    const LocalGameData& constants = LocalGameData::Value();
    Pool = Utility::CreateRuleObject("UNIT_POOL");
    Pool->SetActive(false);
    Line_00 = CreateLine(0, "Line_00(BigUnit)", constants.LineY_00, 1);
    Line_01 = CreateLine(1, "Line_01", constants.LineY_01, -0.5f);
    Line_02 = CreateLine(2, "Line_02", constants.LineY_02, 0);
    Line_03 = CreateLine(3, "Line_03", constants.LineY_03, 0.5f);

    const UserDataManager& user = UserDataManager::Instance();
    if (curScene == eSceneType::Boss) {
        Ctr = std::make_unique<UnitController::Boss::BossStageUnitController>(user.BossStageInfo()->TID());
    } else if (curScene == eSceneType::Stage) {
        Ctr = std::make_unique<UnitController::Stage::StageUnitController>(user.CurStageTID());
    }

    std::shared_ptr<const ::PhysicsMaterial> material;
    Routine load = LoadInGame(*this, "Units/Materials/EnemyMaterial.physicsMaterial2D", material);
    co_await load;
    // A copy, because the friction is changed here and at the car's death, while the loaded asset
    // is shared and const. The `::` is needed as the member hides the type's name.
    PhysicsMaterial = std::make_shared<::PhysicsMaterial>(*material);
    PhysicsMaterial->friction = constants.StartFrictionM;
}

Routine UnitManager::OnLoad(eSceneType) {
    if (Ctr) co_await Ctr->OnLoad();
    co_await CreatePlayerCar();
    // The leader needs the car, and the updates start last, when the field is complete.
    CreateLeader();
    ResetPosition();
    SetIsUpdate(true);
}

Routine UnitManager::CreatePlayerCar() {
    TemplatePtr model;
    Routine load = LoadInGame(*this, "Car/Prefabs/CarModel.prefab", model);
    co_await load;

    Node& node = Line_01->AddChild(std::string(EnumName(eUnitType::PLAYER)));
    node.SetLayer(Scene::Get().LayerIndex("Player"));
    node.SetTag("Player");
    const Node& start = SceneObject("PlayerStartPos");
    Player = node.Add<PlayerCar>();
    Player->Info = PlayManager::Instance().PlayerInfo;
    Player->Info->StartPos = Vec3(start.Position(), start.Depth());
    Player->Init(*model->Instantiate(&node).Get<CarObject>());
}

void UnitManager::CreateLeader() const {
    auto* model =
        Resource::InstantiateAndLoadByArt<UnitModel>(eAssetBundlePathType::Common, "Units/Players/Prefabs/Model");
    if (model) Player->SetUnit(*model);
}

void UnitManager::OnStartGame() {
    Player->OnStartGame();
    // The way point must be set before the car is told to move. It is null if the stage has no
    // place for a barrack.
    Player->Info->WayPoint = Ctr->OnStartGame(*Player);
    Player->Refresh(eStateType::MOVE);
    CreateCarHpBars();
}

void UnitManager::CreateCarHpBars() const {
    UIManager& screens = UIManager::Instance();
    const std::shared_ptr<PlayerCarInfo>& car = Player->Info;
    screens.CreateHUD<UIHUD_PlayerCarHp>(*car->CarObj->TopTf, [&](UIHUD_PlayerCarHp& bar) { bar.Info = car; });
    for (const auto& box : car->BoxInfos) {
        screens.CreateHUD<UIHUD_PlayerBoxHP>(box->BoxObj->GetNode(),
                                             [&](UIHUD_PlayerBoxHP& bar) { bar.BoxInfo = box; });
    }
}

Routine UnitManager::DeleteScene() {
    SetIsUpdate(false);
    // Drops the waiting spawns before the controller clears the field, so that none enters it
    // afterwards.
    JobManager::Instance().AllClear();
    if (Ctr) Ctr->OnDeleteScene();
    co_await NextFrame();
}

void UnitManager::ResetPosition() {
    if (Ctr) Ctr->ResetPosition();
}

const UnitManager::Units& UnitManager::ActiveEnemyUnits() const {
    static const Units none;
    return Ctr ? Ctr->ActiveEnemyUnits : none;
}

int UnitManager::BarracNumber() const {
    // The cast gives null for a boss fight and for no controller alike, hence the 0.
    const auto* stage = dynamic_cast<const UnitController::Stage::StageUnitController*>(Ctr.get());
    return stage && stage->CurBatchBarrack ? stage->CurBatchBarrack->Number : 0;
}

Node* UnitManager::GetLineTf(int line) const {
    switch (line) {
        case 0: return Line_00;
        case 1: return Line_01;
        case 2: return Line_02;
        case 3: return Line_03;
        default: return nullptr;
    }
}

float UnitManager::GetLineY(int line) const {
    const Node* node = GetLineTf(line);
    return (node ? *node : *Line_03).Child(0).Position().y;
}

float UnitManager::MaxY(int line) const {
    // Moves with the leader: with the leader at 3 and the ground at -1, a heap may grow 4.5 high.
    return Player->LeaderPos().y + HeapHeadroom - GetLineY(line);
}

Vec3 UnitManager::SetLineUnit(BaseUnit& unit, int line) const {
    const Vec2 spawnPos = Ctr->SpawnPos();
    Node* lineTf = GetLineTf(line);
    unit.GetNode().SetParent(lineTf);
    // An unknown line leaves the unit without a parent, at the spawn point's own height.
    return lineTf ? Vec3(spawnPos.x, lineTf->Position().y, lineTf->Depth()) : Vec3(spawnPos, 0);
}

void UnitManager::OnEnemyOwnerDie() {
    for (const auto& unit : Ctr->NewestFirst()) {
        if (!unit || unit->IsDie() || unit->IsOwnerUnit()) continue;
        // With no HP left, a blow of 0 damage is enough to take the unit through its usual death.
        unit->GetInfo()->CurHp = 0;
        unit->OnTakeDamage(nullptr, Vec2(), 0, false, false, nullptr);
    }
    // The horde goes first, since in a stage this call already moves on to the next barrack.
    Ctr->OnDieEnemyOwner(*Player);
}

void UnitManager::OnDieUnit(BaseUnit& unit, const BaseUnitInfo& info) {
    // Read before `Release` and the controller get to the unit, since it is needed after them.
    const eUnitType type = info.UnitType();
    unit.Release();
    Ctr->OnDieUnit(unit, info);
    // One material serves them all, so the whole field loses its grip at once.
    if (type == eUnitType::PLAYER) PhysicsMaterial->friction = 0;
    if (type == eUnitType::ENEMY) UserDataManager::Instance().UpdateMission(eMissionType::KILL_ENEMY, 1);
}
