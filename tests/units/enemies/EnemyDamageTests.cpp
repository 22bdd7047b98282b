/*
 * Takes single enemies through damage and checks the state, pay and pooling that follow. Two tests
 * strike with the fixture's scripted weapon, whose switches choose stun, knock-back or execution
 * and whose counters show what the unit reported back; two others use plain Hurt calls. Checks
 * placed straight after a hit see its immediate effect, those after a run what grew out of it. The
 * last test needs no enemy and plays a model's animation to a listener.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "units/enemies/EnemyFixture.h"

namespace {
class EnemyDamage : public EnemyFixture {};
}  // namespace

TEST_F(EnemyDamage, AKillPaysOnceAndAnExecutionPaysNothing) {
    StartSiege();
    EnemyUnit& shot = Place(Walker, 8);
    weapon.Hit(shot, 10 * shot.MaxHp());
    // Hits a unit that is already dead: health must stay at 0 and the kill must not be counted
    // again.
    weapon.Hit(shot, 10);
    EXPECT_EQ(shot.CurHp(), 0);
    EXPECT_EQ(weapon.kills, 1);

    EnemyUnit& executed = Place(Walker, 9);
    weapon.executes = true;
    weapon.Hit(executed, 1);
    EXPECT_EQ(executed.CurStateType(), eStateType::DEATH);
    EXPECT_EQ(weapon.kills, 2);

    RunFor(3);
    // Two kills were counted, but the gold is that of one: twice the table's KillGold, for the
    // shot walker.
    EXPECT_EQ(EarnedGold(), weapon.CalKillGold(shot.Info->Table->KillGold));
}

TEST_F(EnemyDamage, AKnockBackExcludesAStunAndBothEndInIdle) {
    StartSiege();
    EnemyUnit& walker = Place(Walker, 6);
    weapon.stuns = true;
    // With both effects switched on the knock-back wins, and carries the walker from 6 to 7.5.
    weapon.knockback = 1.5f;
    weapon.Hit(walker, 1);
    EXPECT_EQ(walker.CurStateType(), eStateType::KNOCK_BACK);
    AwaitState(walker, eStateType::IDLE);
    EXPECT_NEAR(walker.Pos().x, 7.5f, 0.01f);

    weapon.knockback = 0;
    weapon.Hit(walker, 1);
    RunFor(0.9);
    Shot("stunned");
    EXPECT_EQ(walker.CurStateType(), eStateType::STURN);
    EXPECT_NEAR(walker.Pos().x, 7.5f, 0.01f);
    // 0.9 s after the hit the stun still held; at about 1.05 s it must be over.
    RunFor(0.15);
    EXPECT_EQ(walker.CurStateType(), eStateType::IDLE);
    EXPECT_EQ(weapon.hits, 2);
}

TEST_F(EnemyDamage, ASplitterLeavesItsBroodOnItsLine) {
    StartSiege();
    EnemyUnit& bloater = Place(EnemyNamed("Bloater_Frost"), 7, 3);
    RunFor(0.5);
    Hurt(bloater, bloater.MaxHp());
    RunFor(1.2);
    Shot("brood");
    ASSERT_EQ(Zombies().size(), 3u);
    for (const EnemyUnit* nibbler : Zombies()) {
        EXPECT_EQ(nibbler->Info->Table->AniName, "Nibbler");
        EXPECT_EQ(nibbler->Line(), 3);
        // A lower bound is enough here, since a nibbler may still be in the air but must not sink
        // below its line.
        EXPECT_GT(FeetHeight(*nibbler), -0.05f);
    }
}

TEST_F(EnemyDamage, APooledEnemyComesBackWhole) {
    StartSiege();
    // Enough lives for some to end with the head coming off.
    for (int life = 0; life < 30; ++life) {
        EnemyUnit& walker = Place(Walker, 8);
        RunFor(0.2);
        EXPECT_LT(walker.Pos().x, 7.9f);
        EXPECT_NEAR(FeetHeight(walker), 0, 0.35f);
        for (const SpriteRenderer* sprite : walker.Sprites) {
            EXPECT_TRUE(sprite->IsLive());
            // Neither the fade of the last death nor the flash of the last hit may be left over
            // from an earlier life.
            EXPECT_EQ(sprite->Fade + sprite->HitBlend, 0);
        }
        Hurt(walker, 1);
        Hurt(walker, walker.MaxHp());
        RunFor(0.6);
    }
}

TEST_F(EnemyDamage, AModelsEventsReachTheUnitFromItsOwnNodeOrFromAChild) {
    struct Listener final : BaseAnimationObject {
        void OnFire() override { ++shots; }
        int shots = 0;
    };
    StartSiege();
    for (const bool isOnChild : {false, true}) {
        Node& holder = Field().Line_01->AddChild("Holder");
        Node& model = Template::Load("Units/Enemys/Prefabs/Spitter")->Instantiate(&holder);
        // The listener sits on the model itself in the first round and on the model's parent in
        // the second.
        Node& own = isOnChild ? holder : model;
        own.SetPosition({3, 4});
        auto& unit = own.Add<Listener>();
        unit.ChangeModel(own);
        EXPECT_EQ(model.Parent(), &holder);
        // In the second round it is the holder that was moved, so the model has to have come along
        // with it.
        EXPECT_EQ(model.Position(), Vec2(3, 4));

        unit.PlayAnim(*model.Get<Animator>(), "Attack", "Spitter_LATK", 0.2f);
        RunFor(0.25);
        EXPECT_EQ(unit.shots, 1);
        EXPECT_TRUE(unit.IsDoneAnimation());
    }
}
