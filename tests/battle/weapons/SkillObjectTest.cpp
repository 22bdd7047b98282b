/*
 * Runs pooled skill and effect objects in a quiet battle and follows them until they return to
 * their pool. A test opens the battle with Arm or Figures, obtains an object with Take, starts it
 * and then moves time on with RunFor or RunUntil. The burn is brought out by a saw's hit instead
 * and found with Out. Harm is read as lost health and an object's end as IsPooled.
 */
#include "battle/effects/BeamSkill.h"
#include "battle/effects/BounceBall.h"
#include "battle/effects/Burn.h"
#include "battle/effects/EffectObject.h"
#include "battle/effects/RangeDotSkill.h"
#include "battle/effects/RouletteObject.h"
#include "battle/weapons/WeaponFixture.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace {

using SkillObjectTest = WeaponFixture;

constexpr int FirePool = 503, BurnRow = 801, Beam = 1014;  // skill rows

TEST_F(SkillObjectTest, AFirePoolTicksOnThoseWhoStandInItAndBurnsOut) {
    Arm({});
    const EnemyUnit& inside = PlaceDummy(Tough, 7.5f);
    const EnemyUnit& outside = PlaceDummy(Tough, 10);
    auto& pool = Take<RangeDotSkill>("Skill/Prefabs/FirePool");
    pool.StartSkill({7, 5}, Skill(FirePool), 100);

    // The first tick falls between 0.45 and 0.55 seconds and takes 30. The final sum must be
    // exactly AttackCount such ticks, so one too many or too few would show.
    RunFor(0.45);
    EXPECT_EQ(Lost(inside), 0);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Lost(inside), 30);
    RunUntil([&] { return pool.IsPooled(); }, 4);
    EXPECT_FLOAT_EQ(Lost(inside), 30.0f * Skill(FirePool)->AttackCount);
    EXPECT_EQ(Lost(outside), 0);
}

TEST_F(SkillObjectTest, ABurnFollowsItsTargetButNotIntoItsNextLife) {
    const auto saw = Figures(Saw);
    saw->Enhance[eWeaponEnhanceType::ADD_ALL_SKILL] = {BurnRow};
    EnemyUnit& zombie = Place(Tough, 9);
    saw->OnHIT(false, zombie);

    RunFor(0.7);
    ASSERT_THAT(Out<Burn>(), testing::SizeIs(1));
    EXPECT_NEAR(Out<Burn>().front()->GetNode().Position().x, zombie.Pos().x, 0.1f);
    EXPECT_NEAR(Lost(zombie), 0.15f * saw->Damage(false, eUnitType::ENEMY), 0.01f);

    // The same object comes back at the same place with full health. A burn that still held on to
    // it would hurt the new life, and the loss would not be 0.
    Recycle(zombie);
    RunFor(1.2);
    EXPECT_EQ(Lost(zombie), 0);
    EXPECT_THAT(Out<Burn>(), testing::IsEmpty());
}

TEST_F(SkillObjectTest, ABeamHurtsUntilItsOwnerLetsGoEvenIfItsMarkIsGone) {
    Arm({});
    Node& eye = Scene::Get().Create("Eye");
    eye.SetPosition({5, 3});
    Node& mark = Car().GetNode().AddChild("Mark");
    const float before = TotalHp();
    auto& beam = Take<BeamSkill>("Skill/Prefabs/Beam");
    beam.StartSkill(eye, mark, Skill(Beam), 10);

    // The loss is counted over 1.25 seconds, the last 0.75 of them without the mark: 40 is four
    // times the strength of 10.
    RunFor(0.5);
    mark.Destroy();
    RunFor(0.75);
    EXPECT_FLOAT_EQ(before - TotalHp(), 40);

    beam.EndTarget();
    eye.Destroy();
    RunUntil([&] { return beam.IsPooled(); }, 1.5);
    EXPECT_FLOAT_EQ(before - TotalHp(), 40);
}

TEST_F(SkillObjectTest, AHeadBouncesOnItsLineAndIsGone) {
    Arm({});
    auto& head = Take<BounceBall>("Units/Enemys/Prefabs/Head", {5, 2});
    head.OnPlay(1, "Brute_Frost", -0.5f);
    RunUntil([&] { return head.GetNode().Position().y <= -0.5f; }, 2);
    EXPECT_EQ(head.Sprite->Image->name, "Brute_Frost_Head");
    // The ground is at -0.5, so a head above 0 after 0.2 seconds has sprung up by more than half a
    // unit.
    RunFor(0.2);
    EXPECT_GT(head.GetNode().Position().y, 0);
    RunUntil([&] { return head.IsPooled(); }, 5);
}

TEST_F(SkillObjectTest, TheRouletteShowsWhileTheCarIsNearAndLeavesWhenPassed) {
    Arm({});
    auto& roulette = Take<RouletteObject>("Objects/Prefabs/Roulette");
    roulette.Set(Car());
    const auto isShownAt = [&](float distance) {
        roulette.GetNode().SetPosition(Car().Pos() + Vec2(distance, 0));
        RunFrames();
        return roulette.GetNode().Find("Machine")->IsActiveInScene();
    };

    // Too far ahead merely hides the machine, while too far behind also gives the roulette back,
    // so the passed position has to be tried last.
    EXPECT_FALSE(isShownAt(14));
    EXPECT_TRUE(isShownAt(12.9f));
    EXPECT_TRUE(isShownAt(-12.9f));
    EXPECT_FALSE(isShownAt(-13.1f));
    EXPECT_TRUE(roulette.IsPooled());
}

TEST_F(SkillObjectTest, EveryEffectThatARowNamesPlaysAndReturnsToItsPool) {
    Arm({});
    for (const auto* row : TableManager::Instance().GetAllTableData<SkillTableData>()) {
        EffectObject::Show(row->HitEffect, {5, 2}, eAssetBundlePathType::InGame);
    }
    auto& endless = Take<EffectObject>("Effect/Prefabs/Sturn");
    endless.SetLifeTime(EffectObject::Endless);
    endless.OnPlay();
    RunFor(0.2);
    EXPECT_GT(Out<EffectObject>().size(), 10);

    // After 2.2 seconds in all, the endless effect alone is still out. It needs OnEndParticle to
    // leave, and may take up to 1.1 seconds more.
    RunFor(2);
    EXPECT_THAT(Out<EffectObject>(), testing::ElementsAre(&endless));
    endless.OnEndParticle();
    RunFor(1.1);
    EXPECT_TRUE(endless.IsPooled());
}

}  // namespace
