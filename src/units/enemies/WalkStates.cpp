/*
 * Moves ground units towards the target, over each other, back through the crowd, or not at all
 * while they are carried. Walking looks at who is ahead and turns into a climb, a push or a wait
 * in IDLE, and the jump and the retreat end in IDLE as well. Positions are written directly, while
 * mass, gravity and body type are changed on the physics body for the length of a state. Each Exit
 * therefore has to put back what its state changed, or the next state inherits it.
 */
#include "units/enemies/WalkStates.h"

#include <algorithm>

#include "battle/field/UnitManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "framework/utility/Utility.h"
#include "units/enemies/Approach.h"

namespace {

constexpr Vec2 Left{-1, 0};
constexpr Vec2 UpLeft{-1, 1};
constexpr Vec2 Down{0, -1};

constexpr float FallenY = -10;
constexpr float MinLookAhead = 1;
constexpr float PushMass = 20;
constexpr float MinPushDistance = 2;  // from the front of a file of shooters to the car
constexpr float JumpStartMargin = 0.01f;
constexpr float JumpFallGravity = 2;
constexpr float MoveBackMass = 50;
constexpr float MoveBackGap = 0.15f;

// Units in other states, such as walking or jumping, are expected to get out of the way, so nobody
// queues behind them.
bool BlocksTheWay(const BaseUnit& unit) {
    const eStateType state = unit.CurStateType();
    return state == eStateType::IDLE || state == eStateType::ATTACK || state == eStateType::MOVE_BACK ||
           state == eStateType::ATTACK_DELAY;
}

/// What a ray to the left from `origin` meets first on the walker's line, within its width.
Node* CastAhead(const BaseUnit& walker, Vec2 origin, const Node& ignored) {
    // The node that the ray starts from is ignored, as it would otherwise be the first thing hit.
    const CastHit hit =
        Physics::Get().Raycast(origin, Left, walker.GetSizeX(), Physics::MaskOf(walker.Layer()), &ignored);
    return hit ? &hit.collider->GetNode() : nullptr;
}

bool IsShooter(const Node& node) {
    const auto* enemy = node.Get<EnemyUnit>();
    return enemy && enemy->Info->IsLongAtt();
}

}  // namespace

std::vector<BaseUnit*> FindUnitsAhead(const BaseUnit& unit) {
    const Vec2 feet = unit.Pos() + Down * (unit.GetSizeY() / 2);
    // The search reaches at least 1 unit, so a narrow walker still notices its neighbour. It also
    // finds the walker itself, which is removed below.
    auto found =
        UnitManager::Instance().FindRangeEnemys(feet, UpLeft, std::max(unit.GetSizeX(), MinLookAhead), unit.Layer());
    std::erase(found, &unit);
    return found;
}

void ClimbOnto(BaseUnit& climber, const BaseUnit& support) {
    const JumpData jump(support.GetSizeY());
    climber.ChangeState(eStateType::JUMP, &jump);
}

void MoveState::Enter(const IStateData*) {
    Owner().PlayAnim(eStateType::MOVE);
}

void MoveState::Update() {
    BaseUnit& owner = Owner();
    if (DistanceToTarget(owner) <= owner.AttRange()) {
        // Within range the walk ends either way: if no attack can start, the unit waits in IDLE,
        // which tries again.
        if (!TryAttack(owner)) owner.ChangeState(eStateType::IDLE);
        return;
    }

    // Kept from before the step, because the shooters' ray starts where the unit stood.
    const Vec2 before = owner.Pos();
    if (before.y <= FallenY) return LeaveField(owner);

    SetX(owner, StepTowardsTarget(owner));
    if (owner.IsCanState(eStateType::JUMP)) {
        ClimbOrQueue();
    } else if (owner.GetInfo()->IsLongAtt()) {
        PushOrQueue(before);
    }
}

void MoveState::Exit() {
    // Undoes the push mass, which otherwise stays on for as long as the unit walks.
    Owner().RD->SetMass(1);
}

void MoveState::ClimbOrQueue() {
    BaseUnit& owner = Owner();
    const auto ahead = FindUnitsAhead(owner);
    // Whoever can be climbed also blocks, so a walker among walkers asks nothing more.
    if (std::ranges::none_of(ahead, [](const BaseUnit* unit) { return BlocksTheWay(*unit); })) return;

    // The walker must be fit to climb, and so must the one it climbs; the first that qualifies is
    // taken. If there is none, it queues.
    if (IsJump(owner)) {
        for (const BaseUnit* unit : ahead) {
            if (IsJumpByState(*unit)) return ClimbOnto(owner, *unit);
        }
    }
    owner.ChangeState(eStateType::IDLE);
}

void MoveState::PushOrQueue(Vec2 from) {
    BaseUnit& owner = Owner();
    const Node* next = CastAhead(owner, from, owner.GetNode());
    // With nothing ahead, or something that is no enemy, the walk simply goes on.
    if (!next || !next->Get<EnemyUnit>()) return;

    if (IsShooter(*next) && CanPush(*next)) {
        owner.RD->SetMass(PushMass);
    } else {
        owner.ChangeState(eStateType::IDLE);
    }
}

// Follows the file forwards, one ray from each member, always with the width and layer of the
// pusher. Anything but a shooter in it forbids the push. At the front, the distance to the target
// decides: 3 units leave room, 1.5 do not.
bool MoveState::CanPush(const Node& from) const {
    std::vector<const Node*> file{&Owner().GetNode(), &from};
    while (true) {
        const Node& front = *file.back();
        const Node* next = CastAhead(Owner(), front.Position(), front);
        // A node already in the file also ends the search; overlapping units could otherwise find
        // each other for ever.
        if (!next || std::ranges::count(file, next) > 0) {
            return std::abs(front.Position().x - Owner().GetInfo()->TargetPos().x) > MinPushDistance;
        }
        if (!IsShooter(*next)) return false;
        file.push_back(next);
    }
}

void JumpState::Enter(const IStateData* data) {
    EnemyUnit& owner = Owner();
    const auto* jump = PayloadOf<JumpData>(data);
    const float y = owner.Pos().y;
    _startY = y - JumpStartMargin;
    // The top is the support's height plus half the climber's own: from y = 0, with a support 2
    // high and a climber 1 high, it rises to 2.5.
    _endY = y + (jump ? jump->TargetY : 0) + owner.GetSizeY() / 2;
    _isUp = true;

    // The rise is written straight into the position, so gravity and leftover speed must not work
    // against it.
    owner.RD->SetGravityScale(0);
    owner.RD->SetVelocity({0, 0});
    owner.PlayAnim(eStateType::JUMP);
}

void JumpState::Update() {
    EnemyUnit& owner = Owner();
    Vec2 pos(StepTowardsTarget(owner), owner.Pos().y);
    if (_isUp) {
        // Clamped to the top, so that a long frame cannot overshoot. Once there, the fall is left
        // to the body with stronger gravity, and only x is still steered.
        pos.y = std::min(pos.y + Utility::JumpSpeed * Time::Delta(), _endY);
        _isUp = pos.y < _endY;
        if (!_isUp) owner.RD->SetGravityScale(JumpFallGravity);
    } else if (pos.y <= _startY) {
        pos.y = _startY;
        owner.ChangeState(eStateType::IDLE);
    } else if (HasLanded(pos)) {
        owner.ChangeState(eStateType::IDLE);
    }
    // Written after a possible change of state, so the corrected height also holds in the frame of
    // landing.
    owner.GetNode().SetPosition(pos);
}

void JumpState::Exit() {
    Owner().RD->SetVelocity({0, 0});
    Owner().RD->SetGravityScale(1);
}

bool JumpState::HasLanded(Vec2 pos) const {
    const EnemyUnit& owner = Owner();
    // The floor stops it short of its starting height when the unit that it meant to climb has died.
    if (owner.Info->IsGround) return true;

    const auto below =
        UnitManager::Instance().FindRadiusRangeEnemys(pos, Down, owner.GetSizeY(), owner.Layer(), owner.GetSizeX());
    // The search can return the jumper too, which must not count as its own landing place.
    return std::ranges::any_of(below, [&](const BaseUnit* unit) { return unit != &owner; });
}

void MoveBackState::Enter(const IStateData* data) {
    EnemyUnit& owner = Owner();
    const auto* back = PayloadOf<MoveBackData>(data);
    // Far enough for its near edge to clear the given x: with EndX 3 and a width of 1 the target
    // is 3.65. Without data it starts from its own x.
    _targetX = (back ? back->EndX : owner.Pos().x) + owner.GetSizeX() / 2 + MoveBackGap;
    if (owner.RD->Type() == BodyType::Dynamic) owner.RD->SetMass(MoveBackMass);
    owner.PlayAnim(eStateType::MOVE_BACK);
}

void MoveBackState::Update() {
    EnemyUnit& owner = Owner();
    const float x = StepTowards(owner, _targetX);
    SetX(owner, x);
    // The retreat runs to the right, so it is over as soon as x is no longer below the target.
    if (x >= _targetX) owner.ChangeState(eStateType::IDLE);
}

void MoveBackState::Exit() {
    Owner().RD->SetMass(1);
}

// With a kinematic body, no gravity and no collider, physics leaves the unit alone, and the
// position that OverloadTentacle sets each frame stands.
void TakeUnitState::Enter(const IStateData*) {
    EnemyUnit& owner = Owner();
    owner.RD->SetGravityScale(0);
    owner.RD->SetVelocity({0, 0});
    owner.RD->SetType(BodyType::Kinematic);
    owner.Collider->SetEnabled(false);
}

// Sets fixed values and not remembered ones, so the unit comes back as a dynamic body with normal
// gravity whatever it was before.
void TakeUnitState::Exit() {
    EnemyUnit& owner = Owner();
    owner.RD->SetGravityScale(1);
    owner.RD->SetVelocity({0, 0});
    owner.RD->SetType(BodyType::Dynamic);
    owner.Collider->SetEnabled(true);
}
