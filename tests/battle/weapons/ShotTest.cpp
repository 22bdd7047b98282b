/*
 * Fires single shots without waiting for a weapon to do so, and follows each from its launch to
 * its return to the pool. Take fetches an object, SetDirection, SetBeazier, Fire or ThrowGrenade
 * launches it, and IsPooled tells that it has ended. Because pooled objects are used again,
 * several tests take the same one twice to show that nothing of its former life remains.
 */
#include "battle/effects/EffectObject.h"
#include "battle/effects/RangeDotSkill.h"
#include "battle/projectiles/BezierProjectile.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/Grenade.h"
#include "battle/projectiles/SkillSmallBullet.h"
#include "battle/projectiles/TrailObject.h"
#include "battle/weapons/WeaponFixture.h"
#include "player/stats/UserGunData.h"

namespace {

using enum eWeaponEnhanceType;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int FirePool = 503, Bomblets = 504, Goo = 1011;  // skill rows
constexpr Vec2 Right{1, 0};

class ShotTest : public WeaponFixture {
protected:
    /// Level with the zombies on the road.
    static Bullet& Shoot(const std::shared_ptr<WeaponData>& weapon, bool hasBox = true) {
        Bullet& bullet = Take<Bullet>("Shots/MachinegunBullet_01", {2, 0.3f});
        // Without its box the bullet has to find its targets by a ray, which is the other way of
        // hitting that the tests cover.
        if (!hasBox) bullet.Collider = nullptr;
        bullet.SetDirection(Right, false, false, weapon);
        return bullet;
    }
};

TEST_F(ShotTest, PiercesAsManyAsItMayAndEachOnlyOnce) {
    const auto gatling = Figures(Gatling);
    // A value of 10000 stands for one pierce: the bullet goes through the first zombie, ends at
    // the second and never reaches the third.
    gatling->Enhance[PIERCE_01] = {10000};
    const float hit = gatling->Damage(false, eUnitType::ENEMY);
    const EnemyUnit& first = PlaceDummy(Tough, 4, 1);
    const EnemyUnit& second = PlaceDummy(Tough, 6, 3);
    const EnemyUnit& third = PlaceDummy(Tough, 8, 2);
    RunFor(0.5);

    int shots = 0;
    for (const bool hasBox : {true, false}) {
        SCOPED_TRACE(hasBox ? "by its box" : "by its ray");
        const Bullet& bullet = Shoot(gatling, hasBox);
        RunFor(0.3);
        ++shots;
        EXPECT_TRUE(bullet.IsPooled());
        // The loss grows by one hit with each shot, so hitting the same zombie twice in passing
        // would show.
        EXPECT_FLOAT_EQ(Lost(first), hit * shots);
        EXPECT_FLOAT_EQ(Lost(second), hit * shots);
        EXPECT_EQ(Lost(third), 0);
    }
}

TEST_F(ShotTest, AMissEndsAtTheEdgeOfTheScreenAndItsTrailStaysBehind) {
    const auto gatling = Figures(Gatling);
    const EnemyUnit& offScreen = PlaceDummy(Tough, 19);
    const Bullet& bullet = Shoot(gatling);
    RunUntil([&] { return bullet.IsPooled(); }, 1);
    EXPECT_EQ(Lost(offScreen), 0);

    Bullet& rocket = Take<Bullet>("Shots/Rockets_Bullet_01", {5, 5});
    rocket.SetDirection(Right, false, false, gatling);
    RunFrames(3);
    const Node& smoke = Out<TrailObject>().back()->GetNode();
    const Vec2 end = smoke.Position();
    rocket.End();
    // The pool hands out the same rocket again. Its first trail must stay where it was left and
    // not jump along to the new start.
    ASSERT_EQ(&Take<Bullet>("Shots/Rockets_Bullet_01", {0, 9}), &rocket);
    rocket.SetDirection(Right, false, false, gatling);
    RunFrames(3);
    EXPECT_EQ(smoke.Position(), end);
}

TEST_F(ShotTest, ARocketSplashesEveryoneNearItOnce) {
    const auto rockets = Figures(Rockets);
    rockets->Enhance[SPLIT_RANGE_01] = {10000};
    const EnemyUnit& struck = PlaceDummy(Tough, 7, 1);
    // The splash has to cover the 0.6 to this zombie but not the 3 to the far one. The struck
    // zombie must not get the splash on top of its hit.
    const EnemyUnit& near = PlaceDummy(Tough, 7.6f, 2);
    const EnemyUnit& far = PlaceDummy(Tough, 10, 1);

    Bullet& rocket = Take<Bullet>("Shots/Rockets_Bullet_01", {2, 3});
    rocket.SetBeazier({2, 3}, struck.Pos(), false, false, rockets);
    RunUntil([&] { return rocket.IsPooled(); }, 2);
    EXPECT_FLOAT_EQ(Lost(struck), rockets->Damage(false, eUnitType::ENEMY));
    EXPECT_FLOAT_EQ(Lost(near), Lost(struck));
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(ShotTest, ASpentRocketLeavesTwoBombletsThatBurstApart) {
    const auto rockets = Figures(Rockets);
    rockets->Enhance[ADD_SPAWN_SKILL_TWO] = {Bomblets};
    rockets->Enhance[SPLIT_RANGE_01] = {30000};
    Bullet& rocket = Take<Bullet>("Shots/Rockets_Bullet_01", {7, 1});
    rocket.SetDirection(Right, false, false, rockets);
    rocket.End();
    // A second end must not leave another pair of bomblets.
    rocket.End();
    // Placed after the rocket has ended, so all damage it takes comes from the bomblets.
    const EnemyUnit& zombie = PlaceDummy(Tough, 7);

    RunFor(0.6);
    const auto bomblets = Out<SkillSmallBullet>();
    ASSERT_THAT(bomblets, SizeIs(2));
    EXPECT_GT(std::abs(bomblets[0]->GetNode().Position().x - bomblets[1]->GetNode().Position().x), 1);
    EXPECT_EQ(Lost(zombie), 0);
    RunUntil([] { return Out<SkillSmallBullet>().empty(); }, 5);
    // Each of the two bomblets does 0.3 of the weapon's damage, 0.6 together.
    EXPECT_NEAR(Lost(zombie), 2 * 0.3f * rockets->Damage(false, eUnitType::ENEMY), 0.01f);
}

TEST_F(ShotTest, OneLaunchedShotInTenLightsAFireAndAnIdleOneNever) {
    const auto rockets = Figures(Rockets);
    rockets->Enhance[ADD_SKILL_10_PERCENT] = {FirePool};
    const auto takeRocket = []() -> Bullet& { return Take<Bullet>("Shots/Saw_Bullet_Skill", {7, 1}); };

    // These rockets end without ever being launched, as they have no direction and no weapon.
    for (int shot = 0; shot < 400; ++shot) takeRocket().End();
    RunFrames(5);
    EXPECT_THAT(Out<RangeDotSkill>(), IsEmpty());

    for (int shot = 0; shot < 400; ++shot) {
        Bullet& rocket = takeRocket();
        rocket.SetDirection(Right, false, false, rockets);
        rocket.End();
    }
    RunFrames(5);
    // One in ten of 400 is 40. The standard deviation is 6, so a margin of 20 practically never
    // fails by chance.
    EXPECT_NEAR(Out<RangeDotSkill>().size(), 40, 20);
}

TEST_F(ShotTest, WhatARaySawIsNotHitInItsNextLife) {
    const auto gatling = Figures(Gatling);
    EnemyUnit& zombie = PlaceDummy(Tough, 6);
    RunFor(0.5);
    Shoot(gatling, false);
    RunFrames(2);

    zombie.OnEndDie();
    // The test makes sense only if the pool returns the very zombie that the ray had seen.
    ASSERT_EQ(&PlaceDummy(Tough, 30), &zombie);
    RunFor(1);
    EXPECT_EQ(Lost(zombie), 0);
}

TEST_F(ShotTest, ALobHurtsTheCarAsOftenAsItPiercesThoughItsOwnerIsGone) {
    Arm({});
    EnemyUnit& owner = PlaceDummy(Tough, 7);
    const float before = TotalHp();
    auto& lob = Take<BezierProjectile>("Skill/Prefabs/Shot_Goo");
    lob.Fire(&owner, {7, 1}, Car().Pos() + Vec2(0, 0.5f), 40, 7, 2, Skill(Goo));
    // The owner goes back to the pool while the lob is in the air, so the lob must do without it.
    Recycle(owner);

    RunUntil([&] { return lob.IsPooled(); }, 3);
    // Two hits of 40 each.
    EXPECT_FLOAT_EQ(before - TotalHp(), 80);
}

TEST_F(ShotTest, ALobThatJumpsTheFloorInOneFrameEnds) {
    Arm({});
    auto& lob = Take<BezierProjectile>("Skill/Prefabs/Shot_Goo");
    // The speed of 600, against 7 in the test above, carries the lob past the floor between two
    // frames.
    lob.Fire(nullptr, {9, 1}, {6, 0}, 40, 600, 1, Skill(Goo));
    RunFrames(3);
    EXPECT_TRUE(lob.IsPooled());
}

TEST_F(ShotTest, AGrenadeWaitsForItsFuseAndHurtsEveryoneInItsRadius) {
    Arm({});
    const auto can = std::make_shared<UserGunData>(TableManager::Instance().GetTable<GunTableData>(2101));
    const EnemyUnit& near = PlaceDummy(Tough, 6.5f, 1);
    const EnemyUnit& beside = PlaceDummy(Tough, 6.5f, 3);
    const EnemyUnit& far = PlaceDummy(Tough, 12, 1);

    // The second throw is of the same object, which must start afresh.
    for (int throws = 1; throws <= 2; ++throws) {
        auto& grenade = Take<Grenade>("Skill/Prefabs/Grenade_Can");
        grenade.ThrowGrenade(can, {2.5f, 4}, {});
        RunFor(0.8);
        // After 0.8 s the grenade must still be there: it waits for its fuse and does not burst on
        // landing.
        ASSERT_FALSE(grenade.IsPooled());
        RunUntil([&] { return grenade.IsPooled(); }, 3);
        // One full hit for each throw, so the second burst must work just like the first.
        EXPECT_FLOAT_EQ(Lost(near), can->Damage(false, eUnitType::ENEMY) * throws);
    }
    EXPECT_EQ(Lost(beside), Lost(near));
    EXPECT_EQ(Lost(far), 0);
}

}  // namespace
