/*
 * Sets up the car's body, wall, states and trigger, and updates the leader, the top and the boxes
 * while the car is on the road or a wreck. A box's index in BoxInfos is its slot on the column,
 * whereas its flash is found by BoxNum, so the two need not agree once a box has broken off.
 * Weapon updates can change the list of boxes, and the code that walks it allows for that.
 */
#include "units/car/PlayerCar.h"

#include <ranges>

#include "battle/field/UnitManager.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/base/Log.h"
#include "engine/host/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/time/Tween.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "units/car/BoxObject.h"
#include "units/car/CarObject.h"
#include "units/car/CarStates.h"
#include "units/car/PlayerCarTrigger.h"

namespace {

// A wall that no heap gets over.
constexpr Vec2 ColliderSize(2, 15);
constexpr Vec2 ColliderOffset(0, 7);

constexpr int AimedBoxes = 3;  // enemies aim only at this many, from the bottom
constexpr int TopAimOdds = 6;  // and, while there are no more than those, one time in this many at the top

// Kills the node's running tweens first, or an earlier bounce would fight this one over the
// position. With a height of 3.2 and a drop of 0.3 the node starts at 3.5 and settles at 3.2.
void BounceDown(Node& node, float height, float drop, float seconds) {
    Tween::KillAll(node);
    node.SetLocalPosition({0, height + drop});
    Tween::LocalMove(node, {0, height}, seconds).SetEase(Ease::InOutBounce);
}

}  // namespace

void PlayerCar::Init(CarObject& carObj) {
    Init(carObj.GetNode());
    Info->CarObj = carObj;
    carObj.Parachute->SetActive(false);
    Wheel_01 = carObj.Wheels.at(0)->GetNode();
    Wheel_02 = carObj.Wheels.at(1)->GetNode();

    Node& node = GetNode();
    RD = node.Add<Body>();
    RD->SetFreezeRotation(true);
    // Kinematic, so that enemies pressing on the wall can't push the car; CarAppearState makes it
    // dynamic for the fall alone.
    RD->SetType(BodyType::Kinematic);
    auto& wall = node.Add<BoxCollider>();
    wall.SetSize(ColliderSize);
    wall.SetOffset(ColliderOffset);
    wall.material = UnitManager::Instance().PhysicsMaterial;
    Collider = wall;

    using namespace UnitState;
    StateCtr.Register(*this, MakeStates<CarAppearState, CarMoveState, CarLobbyState, CarIdleState, CarDeathState>());

    Node& trigger = node.AddChild("Trigger");
    trigger.SetLayer(node.Layer());
    _trigger = trigger.Add<PlayerCarTrigger>();
    _trigger->Init(Info);

    CarColor = HitColor::Flash(carObj.TopSprites);
    node.SetPosition(Info->StartPos);
    node.SetDepth(Info->StartPos.z);
}

void PlayerCar::Refresh(eStateType startType) {
    Log::Debug("Check StartState {}/{}", EnumName(startType), EnumName(CurStateType()));
    BaseUnitOf::Refresh(startType);
    CarColor.Reset();
    for (HitColor& flash : BoxColor) flash.Reset();
    RefreshLeader();
    RefreshResources(true);

    for (const auto& box : Info->BoxInfos) {
        // A box may have no weapon, and a weapon may have no object in the scene.
        if (!box->SelectWeapon || !box->SelectWeapon->WeaponObj) continue;
        box->SelectWeapon->WeaponObj->SetSkillTfs(Info->CarObj->SkillStartTf, Info->CarObj->SkillEndTf);
    }
}

void PlayerCar::OnStartGame() {
    Info->CarObj->Parachute->SetActive(false);
    Info->ResetBoxInfos();
    // Built anew in the order of the fresh list, since FlashOf looks a flash up by box number.
    BoxColor.clear();
    for (const auto& box : Info->BoxInfos) {
        box->OnStartGame();
        BoxColor.push_back(HitColor::Flash({box->BoxObj->Sprite}));
    }
    StartLeader();
    GameSoundManager::Instance().Play2D("car_engine");
}

void PlayerCar::RefreshResources(bool isResetAction) {
    const CarObject& car = *Info->CarObj;
    for (size_t slot = 0; slot < Info->BoxInfos.size(); ++slot) {
        const CarBoxInfo& box = *Info->BoxInfos[slot];
        // The slot comes from the index and not from BoxNum, so the boxes above a broken one move
        // down to close the gap.
        Utility::SetParent(box.BoxObj->GetNode(), car.BoxParentTfs.at(slot));
        box.BoxObj->Refresh(&box);
    }
    if (!isResetAction) return;

    // Three boxes of 1.6 put the roof and the leader at 4.8.
    const float height = static_cast<float>(Info->BoxInfos.size()) * car.BoxMoveValue;
    BounceDown(*car.TopTf, height, 0.1f, 0.1f);
    BounceDown(*car.UnitTf, height, 0.3f, 0.15f);
}

std::string_view PlayerCar::GetTriggerName(eStateType type) const {
    return type == eStateType::APPEAR ? "Appear" : BaseUnitOf::GetTriggerName(type);
}

void PlayerCar::ChangeState(eStateType type, const IStateData* data) {
    if (_isReleased) return;
    // The crews are thrown off on the first change to DEATH only, before the state itself is
    // entered.
    if (type == eStateType::DEATH && CurStateType() != eStateType::DEATH) {
        for (const auto& box : Info->BoxInfos) KnockOff(*box, false);
    }
    BaseUnitOf::ChangeState(type, data);
}

void PlayerCar::UpdateUnit() {
    BaseUnitOf::UpdateUnit();
    const eStateType state = CurStateType();
    // In the lobby and during the fall, the leader, the flashes and the weapons are not updated.
    if (state == eStateType::None || state == eStateType::LOBBY || state == eStateType::APPEAR) return;

    UpdateLeader();
    CarColor.Update();
    UpdateBoxes();
}

void PlayerCar::UpdateBoxes() {
    // A weapon's update may end the battle and empty the list, so the loop walks a copy. Its
    // shared pointers keep the boxes alive, and Carries skips those that have left the car
    // meanwhile.
    const CarBoxList boxes = Info->BoxInfos;
    for (const auto& box : boxes | std::views::reverse) {
        if (!Carries(box)) continue;
        if (HitColor* flash = FlashOf(*box)) flash->Update();
        box->BoxObj->ShowWear(*box);
        // On a dying car the flashes and the wear go on, but the weapons stop.
        if (!IsDie() && box->SelectWeapon) box->SelectWeapon->UpdateData();
    }
}

int PlayerCar::RndTargetNum() const {
    const int count = static_cast<int>(Info->BoxInfos.size());
    // Without boxes the answer is the top. With 2 boxes it is the top one time in six, else box 0
    // or 1; with 5 boxes it is box 0, 1 or 2 and never the top.
    if (count == 0 || (count <= AimedBoxes && Random::Range(0, TopAimOdds) == 0)) return TopTarget;
    return Random::Range(0, std::min(count, AimedBoxes));
}

Vec2 PlayerCar::RndPos() const {
    const int target = RndTargetNum();
    return (target == TopTarget ? *Info->CarObj->TopTf : Info->BoxInfos[target]->BoxObj->GetNode()).Position();
}

bool PlayerCar::Carries(const std::shared_ptr<CarBoxInfo>& box) const {
    return std::ranges::count(Info->BoxInfos, box) > 0;
}

HitColor* PlayerCar::FlashOf(const CarBoxInfo& box) {
    // BoxColor is empty until OnStartGame, so callers must be ready for null.
    return box.BoxNum < std::ssize(BoxColor) ? &BoxColor[box.BoxNum] : nullptr;
}
