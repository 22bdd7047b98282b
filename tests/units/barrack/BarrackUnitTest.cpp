/*
 * Checks how a barrack fights the car and what its hit points are worth in gold. Barrack() gives
 * the one now in the way, so destroying it brings the next one forward, and a test that still
 * needs the old one keeps a reference to it.
 */
#include "battle/projectiles/BezierProjectile.h"
#include "engine/scene/Scene.h"
#include "support/BattleFixture.h"

namespace {

class BarrackUnitTest : public BattleFixture {
protected:
    // Shots may hang below the persistent root as well as the scene's own, so both are searched.
    // Shots that are not live are left out.
    static std::vector<std::string> ShotsInTheAir() {
        std::vector<std::string> names;
        for (const auto* shot : Scene::Get().PersistentRoot().AllBelow<BezierProjectile>()) Note(*shot, names);
        for (const auto* shot : Scene::Get().Root().AllBelow<BezierProjectile>()) Note(*shot, names);
        return names;
    }
    static void Note(const BezierProjectile& shot, std::vector<std::string>& names) {
        if (shot.IsLive()) names.push_back(shot.GetNode().Name());
    }
};

TEST_F(BarrackUnitTest, ItShellsACarInReachAndChangesItsSkillWhenHurt) {
    EnterStage();
    StartQuietBattle();
    while (Field().BarracNumber() < 3) Hurt(Barrack(), 1e9f);
    BarrackUnit& barrack = Barrack();
    barrack.ClearSpawn();
    // Without a waypoint the car stays where it is, out of reach, so the barrack remains idle
    // until it is moved close.
    Car().Info->WayPoint = nullptr;
    RunFor(2);
    EXPECT_EQ(barrack.CurStateType(), eStateType::IDLE);

    barrack.SetPos({10, 2});
    const float hp = TotalHp();
    RunUntil([&] { return barrack.CurStateType() == eStateType::STAY; });
    RunFor(3);
    EXPECT_EQ(hp - TotalHp(), 2 * barrack.Info->Damage());

    Hurt(barrack, barrack.MaxHp() / 2);
    RunUntil([] { return !ShotsInTheAir().empty(); }, 3);
    // The first shot ends the wait; the extra frames let the rest of the volley appear.
    RunFrames();
    EXPECT_THAT(ShotsInTheAir(), testing::ElementsAre("Shot_Skull", "Shot_Skull", "Shot_Skull"));
}

TEST_F(BarrackUnitTest, ItPaysForEachPointOfHpAndMoreWhenAWeaponFinishesIt) {
    EnterStage();
    const auto box = AddBox(Saw);
    StartQuietBattle();
    const auto earned = [] { return Play().InGameGetGold + Play().ActionGold(); };

    BarrackUnit& first = Barrack();
    const auto firstGold = static_cast<float>(first.Info->Table->HP_Gold);
    Place(Walker, 9);
    Hurt(first, first.MaxHp() / 3);
    EXPECT_NEAR(earned(), firstGold / 3, 0.01f);
    Hurt(first, 1e9f);
    // The barrack is already dead, so this blow must earn nothing. The blow before it pays only
    // for the HP that was left, not for its full size.
    Hurt(first, 1e9f);
    EXPECT_NEAR(earned(), firstGold, 0.01f);

    const BarrackTableData& second = *Barrack().Info->Table;
    // Unlike Hurt, this names the box's weapon as the source of the blow, which adds Drop_Gold to
    // the pay for HP.
    Barrack().OnTakeDamage(nullptr, Vec2(), 1e9f, false, false, box->SelectWeapon.get());
    RunFor(3);
    EXPECT_NEAR(Play().InGameGetGold, firstGold + static_cast<float>(second.HP_Gold + second.Drop_Gold), 0.01f);
    EXPECT_FALSE(first.GetNode().IsActive());
}

}  // namespace
