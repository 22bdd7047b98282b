/*
 * Tests the survivors on the car: the leader's guns and aiming, costume changes, and the crew
 * seated on boxes. The fixture enters a stage and from then on records the name of each sound that
 * starts, which the tests use to count shots and to tell who cried out. Guns are equipped before
 * the battle starts, and the leader's fire is released by hand where shooting is wanted. Several
 * tests keep pointers to models or parts and compare them later, to tell a pooled object that
 * returns from a newly built one.
 */
#include "battle/projectiles/Bullet.h"
#include "battle/weapons/BasePlayerGun.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "framework/options/LocalGameData.h"
#include "framework/pool/PoolManager.h"
#include "player/record/UserDatas.h"
#include "player/stats/UserGunData.h"
#include "support/BattleFixture.h"
#include "ui/widgets/Activate.h"
#include "units/car/BoxObject.h"
#include "units/survivors/BoxBatchUnit.h"
#include "units/survivors/SurvivorLeader.h"
#include "units/survivors/UnitModel.h"
#include "units/survivors/UnitPart.h"

using testing::Contains;
using testing::Not;

namespace {

constexpr int Rifle = 2001, Scatter = 2002, Twin = 2003;
constexpr int Gus = 7002, Pip = 7003;
constexpr int RacerBody = 8014;

class SurvivorTest : public BattleFixture {
protected:
    void SetUp() override {
        EnterStage();
        // Subscribes once the stage has been entered, so sounds from before that are not in the
        // list.
        Audio::Get().started.Add(listener, [this](const AudioClip& clip, float) { sounds.push_back(clip.Name()); });
    }

    static SurvivorLeader& Leader() { return *Car().Unit(); }
    static UnitModel& Model() { return *Leader().Model(); }
    static bool LooksSick(const Survivor& survivor) { return survivor.Model()->HeadObject->IsSick->Value(); }
    static float HeadAngle(const Survivor& survivor) { return survivor.Model()->BodyObject->HeaderTf->LocalRotation(); }

    static void Equip(int gunTID) {
        // Adds the gun only if it is not owned yet, so equipping it again makes no second copy.
        if (!User().IsOwnGun(gunTID)) User().UserData->OwnGuns.push_back(std::make_shared<UserGunData>(gunTID));
        User().EquipGun(User().GetOwnGunData(gunTID)->Table);
        // Brings the change to the leader who already stands on the car; tests look up gun nodes
        // after this.
        Play().RefreshUnis();
    }
    /// One that outlasts a volley.
    void PlaceTarget() { PlaceDummy(EnemyNamed("Brute"), 8); }
    static void Hit(const CarBoxInfo& box, float damage) {
        // Damage is dealt to the car at the box's own position, and it is the box that is expected
        // to suffer.
        Car().OnTakeDamage(nullptr, box.BoxObj->GetNode().Position(), damage, false, false, nullptr);
    }
    static int BulletsInFlight() {
        const auto bullets = PoolManager::Instance().PoolTf->AllBelow<Bullet>();
        // Bullets at rest lie below the same node as those in the air, so the ones not marked as
        // pooled are counted.
        return static_cast<int>(std::ranges::count(bullets, false, &Bullet::IsPooled));
    }

    Object listener;
    std::vector<std::string> sounds;
};

// What one gun must do. The scatter gun, for example, fires 3 shots of 3 bullets each, so 9
// bullets in a volley.
struct GunCase {
    int tid;
    int shots;    // of a volley
    int bullets;  // of a shot
    const char* lastSound;
};

class LeaderGunTest : public SurvivorTest, public testing::WithParamInterface<GunCase> {};

TEST_P(LeaderGunTest, KillsAWalkerFromTheTopOfAColumn) {
    Equip(GetParam().tid);
    for (int i = 0; i < 5; ++i) AddBox();
    StartQuietBattle();
    HoldLeaderFire(false);
    Place(Walker, 13);
    // Stops at the first frame with a bullet in it, so the count that follows is that of a single
    // shot.
    RunUntil([] { return BulletsInFlight() > 0; }, 5);
    EXPECT_EQ(BulletsInFlight(), GetParam().bullets);
    RunFrames(2);
    Shot(fmt::format("leader_{}", GetParam().tid));
    RunUntil([] { return Zombies().empty(); }, 5);
    RunFor(0.1);
    EXPECT_EQ(Leader().CurStateType(), eStateType::IDLE);
}

TEST_P(LeaderGunTest, FiresAVolleyAndThenCoolsDown) {
    Equip(GetParam().tid);
    StartQuietBattle();
    HoldLeaderFire(false);
    PlaceTarget();
    const SkillTableData& skill = *Leader().Info->SelectGun->Skill;

    RunUntil([] { return Leader().CurStateType() == eStateType::ATTACK; }, 3);
    RunUntil([] { return Leader().CurStateType() == eStateType::IDLE; }, 5);
    // Stops 0.1 s short of the end of the cooldown. A second volley that came too early would add
    // its sounds and spoil the count below.
    RunFor(Leader().Info->SelectGun->Cooltime() - 0.1);
    // Keeps the sounds of the gun's skill and drops the rest, which leaves one entry for each
    // shot.
    std::erase_if(sounds, [&](const std::string& sound) { return sound != skill.Sound_01 && sound != skill.Sound_02; });
    ASSERT_EQ(std::ssize(sounds), GetParam().shots);
    EXPECT_EQ(sounds.back(), GetParam().lastSound);

    // Goes 0.1 s past the end of the cooldown, when the next volley must have begun.
    RunFor(0.2);
    EXPECT_EQ(Leader().CurStateType(), eStateType::ATTACK);
}

INSTANTIATE_TEST_SUITE_P(EachGun, LeaderGunTest,
                         testing::Values(GunCase{Rifle, 6, 1, "rifle_last"}, GunCase{Scatter, 3, 3, "scatter_last"},
                                         GunCase{Twin, 14, 1, "nail_shot"}));

TEST_F(SurvivorTest, TheTwinBarrelsTakeTurns) {
    Equip(Twin);
    StartQuietBattle();
    HoldLeaderFire(false);
    PlaceTarget();
    std::string barrels;
    for (const std::string side : {"a", "b"}) {
        Animator& anim = *Model().Gun->GetNode().FindBelow("barrel_" + side)->Get<Animator>();
        // The side is captured by value because the loop's variable is gone by the time the event
        // fires. The string is shared, so it collects both barrels in the order in which they
        // fire.
        anim.eventFired.Add(listener, [&barrels, side](std::string_view) { barrels += side; });
    }
    RunUntil([&] { return barrels.size() == 4; }, 5);
    EXPECT_EQ(barrels, "abab");
}

TEST_F(SurvivorTest, ATwinGunThatLostAMuzzleFiresFromItsOwn) {
    Equip(Twin);
    StartQuietBattle();
    // Removed before the leader may fire, so that the gun meets the loss on its first shot.
    Model().Gun->GetNode().FindBelow("muzzle_b")->Destroy();
    HoldLeaderFire(false);
    PlaceTarget();
    int shots = 0;
    Model().Gun->GetNode().FindBelow("barrel_b")->Get<Animator>()->eventFired.Add(listener, [&](std::string_view) {
        ++shots;
    });
    // Waits for two events of barrel b, the one without a muzzle, to show that its turn still
    // comes round.
    RunUntil([&] { return shots == 2; }, 5);
    EXPECT_GT(BulletsInFlight(), 0);
}

TEST_F(SurvivorTest, DraggingAimsTheGunAndTheHeadUntilTheFingerLifts) {
    StartQuietBattle();
    const auto& gun = *Model().Gun;
    const Vec2 onScreen = Play().MainCam()->WorldToScreenPoint(Vec3(gun.MoveTf->Position(), 0));
    const auto post = [&](Input::Kind kind, float angle) {
        // Puts the finger 450 pixels from the gun's pivot in the given direction, so the angle
        // from pivot to finger is the angle asked for.
        Input::Get().Post({.kind = kind, .position = onScreen + 450.0f * DirectionOf(angle)});
        RunFrames(2);
    };

    post(Input::Kind::Press, 20);
    EXPECT_NEAR(gun.MoveTf->Rotation(), 20, 0.5);
    EXPECT_NEAR(HeadAngle(Leader()), 20, 0.5);
    EXPECT_TRUE(gun.Range().IsLive());
    Shot("leader_aiming");

    post(Input::Kind::Move, 70);
    // 70 degrees is more than either can turn: the gun stops at its configured limit and the head
    // at 32, each by its own bound.
    EXPECT_FLOAT_EQ(gun.MoveTf->Rotation(), LocalGameData::Value().MaxGunRotationZ);
    EXPECT_FLOAT_EQ(HeadAngle(Leader()), 32);

    post(Input::Kind::Release, 70);
    RunFor(1);
    EXPECT_FALSE(gun.Range().IsLive());
    EXPECT_NEAR(gun.MoveTf->Rotation(), 0, 0.5);
}

TEST_F(SurvivorTest, ACostumeChangeRebuildsOnlyTheChangedPart) {
    // Remembers the objects themselves, as the checks below are about identity and not about equal
    // looks.
    const UnitPart *head = Model().HeadObject, *body = Model().BodyObject;
    const auto* gun = Model().Gun.Get();
    const int order = body->Renderers.front()->SortingOrder;
    const auto* racer = TableManager::Instance().GetTable<CostumTableData>(RacerBody);
    User().AddCostume(racer);

    User().EquipCostume(Leader().Info, racer);
    Play().RefreshUnis();
    EXPECT_EQ(Model().BodyObject->GetNode().Name(), racer->Path);
    EXPECT_TRUE(body->IsPooled());
    EXPECT_EQ(Model().HeadObject.Get(), head);
    EXPECT_EQ(Model().Gun.Get(), gun);
    // The head that was kept has to move over to the new body's neck, and must not go into the
    // pool with the old body.
    EXPECT_EQ(head->GetNode().Parent(), Model().BodyObject->HeaderTf.Get());
    EXPECT_TRUE(head->IsLive());

    // Equipping the costume that is already worn takes it off. The first body then comes back from
    // the pool, and must have its old sorting order again.
    User().EquipCostume(Leader().Info, racer);
    Play().RefreshUnis();
    EXPECT_EQ(Model().BodyObject.Get(), body);
    EXPECT_EQ(body->Renderers.front()->SortingOrder, order);
}

TEST_F(SurvivorTest, ASeatedSurvivorSickensAndFallsOffABrokenBox) {
    AddBox(Saw, Pip);
    const auto box = AddBox(Gatling, Gus);
    StartQuietBattle();
    BoxBatchUnit& gus = *box->BatchUnit;
    const UnitModel& model = *gus.Model();
    const Vec2 seat = gus.Pos();
    // 340 degrees is the same turn as -20, and the head is expected to report the signed form.
    box->SelectWeapon->WeaponObj->MoveTf->SetLocalRotation(340);
    // Updates the state by hand, so no frame runs in which the weapon could turn away from the
    // angle just set.
    gus.StateCtr.Update();
    EXPECT_FLOAT_EQ(HeadAngle(gus), -20);

    Hit(*box, box->MaxHp() * 0.5f);
    EXPECT_FALSE(LooksSick(gus));
    // Half of the health was left after the first hit and a fifth is left after this one, so the
    // sick look must start somewhere between the two.
    Hit(*box, box->MaxHp() * 0.3f);
    EXPECT_TRUE(LooksSick(gus));
    RunFor(0.3);
    Shot("seated");

    Hit(*box, box->MaxHp());
    EXPECT_THAT(sounds, Contains("Public_gus_ouch"));
    RunFor(0.3);
    // The fall begins upwards: after 0.3 s the survivor is still above the seat.
    EXPECT_GT(gus.Pos().y, seat.y);
    Shot("falling");
    RunUntil([&] { return model.CurState() == eStateType::MOVE_BACK; }, 2);
    EXPECT_NEAR(gus.Pos().x, seat.x - 1.5f, 0.01);
    EXPECT_NEAR(gus.Pos().y, Field().GetLineY(1), 0.01);
    RunUntil([&] { return model.IsPooled(); }, 2);
    // The head goes back to the pool as an object of its own, under its own name.
    EXPECT_EQ(PoolManager::Instance().IdleCount("Head_Gus"), 1u);
}

TEST_F(SurvivorTest, WhenTheCarDiesAllStepOffAndOnlyTheLeaderCriesOut) {
    const auto box = AddBox(Saw, Gus);
    StartQuietBattle();
    const BoxBatchUnit& gus = *box->BatchUnit;
    const Vec2 seat = gus.Pos(), roof = Leader().Pos();
    // Far more than the car can take, dealt at the leader's place.
    Car().OnTakeDamage(nullptr, roof, 1e6f, false, false, nullptr);
    RunFor(0.2);

    EXPECT_TRUE(LooksSick(Leader()));
    EXPECT_LT(Leader().Pos().x, roof.x);
    EXPECT_LT(gus.Pos().x, seat.x);
    EXPECT_NEAR(gus.Pos().y, seat.y, 0.1);
    EXPECT_THAT(sounds, Contains("Public_roxy_ouch"));
    // Gus cries out when his own box breaks, but must keep quiet when the whole car goes.
    EXPECT_THAT(sounds, Not(Contains("Public_gus_ouch")));
    RunFor(0.5);
    Shot("abandoning");
}

TEST_F(SurvivorTest, TheModelOfATrashedBoxSeatsTheNextSurvivor) {
    const auto first = AddBox(Saw, Gus);
    const UnitModel* model = first->BatchUnit->Model();
    Play().OnMoveToTrash(first->BoxObj);
    RunFor(0.3);
    ASSERT_TRUE(model->IsPooled());

    const auto second = AddBox(Saw, Pip);
    ASSERT_EQ(second->BatchUnit->Model(), model);
    EXPECT_EQ(model->HeadObject->GetNode().Name(), "Head_Pip");
    // The model must have shed the component of its former survivor, or two of them would drive
    // it.
    EXPECT_EQ(model->GetNode().AllBelow<BoxBatchUnit>().size(), 1u);
    EXPECT_EQ(second->BatchUnit->CurStateType(), eStateType::IDLE);
}

}  // namespace
