/*
 * Lets the weapons on the car's boxes fight zombies placed at chosen distances, and measures what
 * they do by the hit points lost. The parameterized suite puts every listed weapon through the
 * same two checks, one for its attack and one for its skill. The single tests then look at rhythm,
 * aim, reach, shielding and the plasma ball. Arm or StartBattle comes first, targets are placed
 * afterwards, and the game runs until an effect shows or a time limit is reached.
 */
#include "battle/effects/ParticleEffector.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/PlasmaBullet.h"
#include "battle/weapons/BaseWeapon.h"
#include "battle/weapons/WeaponFixture.h"
#include "engine/physics/Body.h"
#include "framework/events/ObserverManager.h"
#include "units/car/BoxObject.h"

namespace {

// Distances are given for each weapon because a saw has to touch its target while a gatling shoots
// across the road.
struct WeaponCase {
    const char* name;
    int tid;
    float attackX;  // where its attack reaches a zombie
    float skillX;   // where its skill does
};

class EveryWeaponTest : public WeaponFixture, public testing::WithParamInterface<WeaponCase> {};
using BoxWeaponTest = WeaponFixture;

/// Lists what the battle screen is told about skills.
struct SkillWatch : Object {
    // Registered on construction, so the watch must exist before the skill whose start it should
    // hear.
    SkillWatch() { ObserverManager::Instance().AddListener<eObserverType::Update_SKILL>(this, &SkillWatch::OnSkill); }
    void OnSkill(int, int, bool isActive) { heard.push_back(isActive); }

    // True for a start and false for an end, in the order of arrival.
    std::vector<bool> heard;
};

TEST_P(EveryWeaponTest, ItsAttackKillsAndIsPaidFor) {
    Arm({GetParam().tid});
    EnemyUnit& zombie = PlaceDummy(Walker, GetParam().attackX);
    // Out of the weapon's reach, to show that the attack does not hurt everyone on the road.
    const EnemyUnit& distant = PlaceDummy(Walker, 16);

    RunUntil([&] { return zombie.IsDie(); }, 4);
    RunFor(3);
    EXPECT_GT(Play().InGameGetGold, 0);
    EXPECT_EQ(Lost(distant), 0);
}

TEST_P(EveryWeaponTest, ItsSkillKillsAndIsAnnouncedOnce) {
    // Two weapons of one kind, which must still give one announcement and not two.
    const auto weapon = Arm({GetParam().tid, GetParam().tid});
    const SkillWatch watch;
    UseSkill(GetParam().tid);
    // A handle rather than a reference, since the killed zombie may be gone by the time it is
    // asked.
    const TargetHandle<EnemyUnit> zombie = PlaceDummy(Walker, GetParam().skillX);
    // The attack is made harmless, except for the ram, whose skill borrows its damage but reaches further.
    SkillTableData harmless = *weapon->Skill_01;
    if (GetParam().tid != Spikes) harmless.AttackP = 0;
    // The weapons now point to a local variable, so it has to outlive their use of it.
    for (const auto& box : Car().Info->BoxInfos) box->SelectWeapon->Skill_01 = &harmless;
    EXPECT_THAT(watch.heard, testing::ElementsAre(true));

    RunUntil([&] { return !zombie || zombie->IsDie(); }, 3.5);
    RunUntil([&] { return !weapon->IsUsingSkill; }, 4);
    RunFor(0.2);
    EXPECT_THAT(watch.heard, testing::ElementsAre(true, false));
    // Ends the game while the local row that the weapons point to still exists.
    EndGame();
}

INSTANTIATE_TEST_SUITE_P(, EveryWeaponTest,
                         testing::Values(WeaponCase{"Saw", 1001, 2.6f, 7}, WeaponCase{"Flamer", 1002, 4.5f, 5},
                                         WeaponCase{"Gatling", 1003, 9, 8}, WeaponCase{"Spikes", 1004, 2.6f, 4},
                                         WeaponCase{"Rockets", 1005, 9, 7}, WeaponCase{"Plasma", 1006, 9, 4.5f},
                                         WeaponCase{"Shocker", 1007, 2.6f, 7}),
                         [](const auto& test) { return test.param.name; });

TEST_F(BoxWeaponTest, ASawHitsEveryoneInReachAtItsRateAndThenPauses) {
    const auto saw = Arm({Saw});
    const EnemyUnit& front = PlaceDummy(Tough, 2.6f, 1);
    const EnemyUnit& beside = PlaceDummy(Tough, 2.6f, 2);
    const EnemyUnit& behind = PlaceDummy(Tough, 4.5f, 1);
    const float hit = saw->Damage(false, eUnitType::ENEMY);

    RunFrames(2);
    EXPECT_FLOAT_EQ(Lost(front), hit);
    RunFor(2.8);  // the phase of 3 s began with the battle
    const float phase = Lost(front);
    // At a rate of 4 a second, 2.75 s would give 11 hits. One more or less is allowed for the
    // edges of the phase.
    EXPECT_NEAR(phase / hit, 2.75f * saw->AttackSpeed_01(), 1);
    RunFor(0.8);
    // No hit in 0.8 s is the pause. The next 0.3 s must see the saw at work again.
    EXPECT_EQ(Lost(front), phase);
    RunFor(0.3);
    EXPECT_GT(Lost(front), phase);
    EXPECT_EQ(Lost(beside), Lost(front));
    EXPECT_EQ(Lost(behind), 0);
}

TEST_F(BoxWeaponTest, AGatlingBurstHasAFixedNumberOfShots) {
    const auto gatling = Arm({Gatling});
    // Ten a second: intervals that do not add up to the burst's length exactly.
    gatling->Enhance[eWeaponEnhanceType::ATTACK_SPEED_01] = {20000};
    const EnemyUnit& zombie = PlaceDummy(Tough, 4, 1);

    RunFor(3);
    // Counts shots by dividing the loss by the damage of one. The run of 3 s covers the whole
    // burst but not the next, which begins within the following second.
    EXPECT_NEAR(Lost(zombie) / gatling->Damage(false, eUnitType::ENEMY), 20, 2);
    const float burst = Lost(zombie);
    RunFor(1);
    EXPECT_GT(Lost(zombie), burst);
}

TEST_F(BoxWeaponTest, AGunStopsAndLevelsItsBarrelWhenNothingIsLeft) {
    const auto gatling = Arm({Gatling});
    const Node& barrel = *gatling->WeaponObj->MoveTf;
    EnemyUnit& zombie = Place(Tough, 6);
    RunFor(0.6);
    // The barrel must point from its own position to the zombie, within three degrees.
    EXPECT_NEAR(barrel.Rotation(), AngleOf(zombie.Pos() - barrel.Position()), 3);

    // Takes exactly the hit points that are left, so the gun loses its only target.
    Hurt(zombie, zombie.CurHp());
    RunFor(0.8);
    EXPECT_THAT(Out<Bullet>(), testing::IsEmpty());
    EXPECT_NEAR(barrel.Rotation(), 0, 1);
}

TEST_F(BoxWeaponTest, AGunLeavesTheBarrackForAZombie) {
    const auto gatling = Arm({Gatling});
    // Near enough for the gun to choose the barrack while there is nobody else.
    Barrack().SetPos({11, Barrack().Pos().y});
    RunUntil([] { return Lost(Barrack()) > 0; }, 2);

    const EnemyUnit& zombie = PlaceDummy(Tough, 3.5f);
    RunUntil([&] { return Lost(zombie) > 0; }, 2);
}

TEST_F(BoxWeaponTest, AFlameReachesFurtherWithItsEnhancement) {
    EnterStage();
    const auto flamer = AddBox(Flamer)->SelectWeapon;
    const auto* longer = TableManager::Instance().GetSearchTable<EnhanceAbilityTableData>(
        [](const EnhanceAbilityTableData& row) { return row.Type == eWeaponEnhanceType::SCALE_Z_02; });
    flamer->OnSelectEnhance(longer);
    StartQuietBattle();
    // Well beyond the 5 at which the suite above tries the same skill.
    const EnemyUnit& zombie = PlaceDummy(Tough, 9.5f);

    UseSkill(Flamer);
    RunFor(3);
    EXPECT_GT(Lost(zombie), 0);
}

TEST_F(BoxWeaponTest, TheRamShieldsItsBoxOnlyWithItsEnhancement) {
    Arm({Spikes, Spikes});
    const CarBoxList boxes = Car().Info->BoxInfos;
    // Only the second box gets the enhancement. The value 300 lasts about three seconds: the
    // shield is up after 2.8 s and down after 3.1 s.
    boxes[1]->SelectWeapon->Enhance[eWeaponEnhanceType::USE_SKILL_INVINCIBILITY_3s] = {300};

    UseSkill(Spikes);
    RunFor(2.8);
    EXPECT_FALSE(boxes[0]->IsIgnoreDamage());
    EXPECT_TRUE(boxes[1]->IsIgnoreDamage());
    RunFor(0.3);
    EXPECT_FALSE(boxes[1]->IsIgnoreDamage());
}

TEST_F(BoxWeaponTest, PlasmaCannonsChargeOneBallThatHoldsAZombieAndLetsItGo) {
    Arm({Plasma, Plasma, Plasma});
    UseSkill(Plasma);
    RunFor(0.6);
    // Three cannons of one kind charge a single ball together.
    ASSERT_THAT(Out<PlasmaBullet>(), testing::SizeIs(1));
    const TargetHandle<PlasmaBullet> ball = Out<PlasmaBullet>().front();
    EXPECT_FALSE(ball->IsShot());
    RunUntil([&] { return ball->IsShot(); }, 1);
    EXPECT_FLOAT_EQ(ball->GetNode().LocalScale().x, Skill(613)->Scale);

    EnemyUnit& zombie = Place(Tough, 4.5f);
    // A held zombie has no weight and no speed. Both must return when the ball ends, or it would
    // hang in the air for good.
    RunUntil([&] { return zombie.RD->GravityScale() == 0; }, 1);
    EXPECT_EQ(zombie.Info->MoveSpeed(), 0);
    ball->End();
    EXPECT_EQ(zombie.RD->GravityScale(), 1);
    EXPECT_GT(zombie.Info->MoveSpeed(), 0);
}

TEST_F(BoxWeaponTest, AChargingBallGoesWithTheLastCannon) {
    Arm({Plasma});
    UseSkill(Plasma);
    RunFor(0.5);
    ASSERT_THAT(Out<PlasmaBullet>(), testing::SizeIs(1));

    const auto box = Car().Info->BoxInfos.front();
    // More damage than the box has hit points, so the only cannon is destroyed in the middle of
    // charging.
    Car().OnTakeDamage(nullptr, box->BoxObj->GetNode().Position(), box->CurHp + 100, false, false, nullptr);
    RunFrames(2);
    ASSERT_THAT(Car().Info->BoxInfos, testing::IsEmpty());
    EXPECT_THAT(Out<PlasmaBullet>(), testing::IsEmpty());
}

// The parameter is the TID of the weapon that all three boxes carry.
class WinningBlowTest : public WeaponFixture, public testing::WithParamInterface<int> {};

// The victory takes the boxes off the car while the weapon that won it is still in the middle of its blow.
TEST_P(WinningBlowTest, EndsTheBattleCleanly) {
    EnterBoss();
    for (int box = 0; box < 3; ++box) AddBox(GetParam());
    StartBattle();
    // The leader must not land the last blow, since it has to come from a box weapon.
    HoldLeaderFire();
    // One hit point, so that the first hit decides the battle.
    Boss().Info->CurHp = 1;
    Boss().SetPos({Car().Pos().x + 3, Boss().Pos().y});

    RunUntil([] { return Play().IsVictory(); }, 3);
    // Running on after the victory gives anything still in use from the blow the time to show
    // itself.
    RunFor(3);
    EXPECT_TRUE(Play().IsVictory());
}

INSTANTIATE_TEST_SUITE_P(, WinningBlowTest, testing::Values(1001, 1002));

}  // namespace
