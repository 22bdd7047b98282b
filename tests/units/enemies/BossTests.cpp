/*
 * Plays boss fights state by state: a test waits for a state, collects the wounds the car takes
 * until that state ends, and compares them with what the boss should deal. The car is healed as it
 * goes, so it outlasts long fights and each wound is measured by itself. The breath tests follow a
 * pooled effect that has to vanish with the boss's skill, even when it is still loading.
 */
#include "battle/effects/EffectSkill.h"
#include "engine/scene/Scene.h"
#include "framework/assets/AssetBundle.h"
#include "framework/pool/PoolManager.h"
#include "units/enemies/EnemyFixture.h"

namespace {

class BossFight : public EnemyFixture {
protected:
    static constexpr int Foreman = FirstBoss, Chef = FirstBoss + 1;

    // The attack power is set in the boss's table row itself, so the wounds expected below follow
    // from 100: one blow of 100 for the Foreman, three of 40 for the Chef.
    void StartFight(int tid) {
        EnterBoss(tid);
        for (int i = 0; i < 3; ++i) AddBox();
        StartBattle();
        HoldLeaderFire();
        // Healing every frame is not enough against a blow that breaks a box outright.
        const_cast<BossTableData*>(Boss().Info->Table)->AttackPower = 100;
    }
    /// Runs to the end of the boss's present state, and gives the wounds that the car took.
    std::vector<float> WoundsOfThisState() {
        std::vector<float> wounds;
        // Whatever state the boss is in at the call is the one observed, so a test waits for the
        // right state first.
        const eStateType state = Boss().CurStateType();
        RunUntil([&] {
            // The wound is read before the state is compared, so a blow that lands in the state's
            // last frame still counts.
            if (const float damage = Heal(); damage > 0) {
                wounds.push_back(std::round(damage));
                Shot(fmt::format("{}_{}_{}", Boss().Info->Table->Prefab, static_cast<int>(state), wounds.size()));
            }
            return Boss().CurStateType() != state;
        });
        return wounds;
    }
    static bool IsBreathShowing() {
        return std::ranges::any_of(Scene::Get().Root().AllBelow<EffectSkill>(), &EffectSkill::IsLive);
    }
    /// Kills the boss, and expects the victory.
    void Finish() {
        BossUnit& boss = Boss();
        weapon.Hit(boss, 2 * boss.MaxHp());
        // A blow on the dead boss must not count as a second kill.
        weapon.Hit(boss, 100);
        EXPECT_EQ(weapon.kills, 1);
        EXPECT_EQ(boss.CurStateType(), eStateType::DEATH);
        RunUntil([] { return Field().ActiveEnemyUnits().empty(); }, 5);
        RunUntil([] { return Play().IsEndGame; }, 5);
    }
};

}  // namespace

TEST_F(BossFight, TheForemanWaitsForTheCarStrikesOnceWalksBackAndDies) {
    StartFight(Foreman);
    const float startX = Boss().Pos().x;
    AwaitState(Boss(), eStateType::MOVE);
    EXPECT_EQ(Car().CurStateType(), eStateType::IDLE);

    AwaitState(Boss(), eStateType::ATTACK);
    EXPECT_EQ(WoundsOfThisState(), std::vector<float>{100});
    // A negative slow: every step is longer than the margin of arrival.
    Boss().Info->AddDebuff(eBuffType::SLOW, 1, -45, 0.5f);
    AwaitState(Boss(), eStateType::IDLE);
    EXPECT_NEAR(Boss().Pos().x, startX, 0.1f);
    AwaitState(Boss(), eStateType::ATTACK);

    // Neither the knockback nor the loss of a quarter of its HP may break off the attack.
    weapon.knockback = 2;
    weapon.Hit(Boss(), Boss().MaxHp() / 4);
    EXPECT_EQ(Boss().CurStateType(), eStateType::ATTACK);
    Endure(3);
    // Gold follows the HP taken: a quarter of the HP earns a quarter of HpGold.
    EXPECT_NEAR(EarnedGold(), Boss().Info->HpGold / 4, 0.5f);
    Finish();
}

TEST_F(BossFight, TheChefStrikesThriceBreathesFireFromHalfHpAndDies) {
    StartFight(Chef);
    AwaitState(Boss(), eStateType::ATTACK);
    EXPECT_EQ(WoundsOfThisState(), (std::vector<float>{40, 40, 40}));
    AwaitState(Boss(), eStateType::IDLE);
    // Called only to let the idle state run out; the wounds are not needed. At full HP a move has
    // to follow, not the breath.
    WoundsOfThisState();
    EXPECT_EQ(Boss().CurStateType(), eStateType::MOVE);

    Hurt(Boss(), Boss().MaxHp() / 2);
    AwaitState(Boss(), eStateType::SKILL_START);
    EXPECT_NEAR(WoundsOfThisState().size(), 6, 1) << "two ticks a second for three seconds";
    EXPECT_FALSE(IsBreathShowing());
    Finish();
}

TEST_F(BossFight, AStunEndsTheBreathAtOnce) {
    StartFight(Chef);
    Hurt(Boss(), Boss().MaxHp() / 2);
    AwaitState(Boss(), eStateType::SKILL_START);
    // The first wound shows that the breath is burning, so there is something for the stun to end.
    RunUntil([] { return Heal() > 0; });
    ASSERT_TRUE(IsBreathShowing());

    weapon.stuns = true;
    weapon.Hit(Boss(), 1);
    // No frame runs between the hit and this check: the stun itself has to remove the effect.
    EXPECT_FALSE(IsBreathShowing());
    EXPECT_EQ(Endure(1.5), 0);
}

TEST_F(BossFight, ABreathThatLoadsTooLateIsEnded) {
    StartFight(Chef);
    Hurt(Boss(), Boss().MaxHp() / 2);
    AwaitState(Boss(), eStateType::SKILL_START);
    // Stops where the animation is done, so that the update called by hand below is the one that
    // asks for the effect.
    RunUntil([] { return Boss().IsDoneAnimation(); });
    // With none at hand, the effect has to be loaded.
    PoolManager::Instance().OnDeleteScene();
    AssetBundle::ReleaseTarget(eSceneType::Boss);
    Boss().UpdateUnit();
    ASSERT_FALSE(IsBreathShowing());
    // The stun arrives while the effect is still being loaded. When it is ready, nobody wants it
    // any more, so it must neither show nor hurt.
    Boss().ChangeState(eStateType::STURN);
    EXPECT_EQ(Endure(0.5), 0);
    // The late effect is not lost but lies idle in the pool, ready for the next breath.
    EXPECT_EQ(PoolManager::Instance().IdleCount(Boss().Info->Skill_02->Prefab), 1u);
    EXPECT_FALSE(IsBreathShowing());
}
