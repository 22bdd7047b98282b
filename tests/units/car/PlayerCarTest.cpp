/*
 * Tests the car as a stack of boxes with a top: which part a hit or blast wounds, how the stack
 * falls when boxes break, and how the battle ends. Most tests build the stack first, start a quiet
 * battle and then call OnTakeDamage directly. Boxes are added from the bottom up, and their places
 * change when one below them breaks, so positions are copied before the blow. The reflection tests
 * also cover attackers that die, return from the pool or end the battle while damage is still
 * being dealt.
 */
#include "battle/projectiles/BezierProjectile.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "framework/events/ObserverManager.h"
#include "framework/options/LocalGameData.h"
#include "framework/pool/PoolManager.h"
#include "support/BattleFixture.h"
#include "tables/rows/WeaponTables.h"
#include "units/car/BoxObject.h"
#include "units/car/CarObject.h"
#include "units/survivors/BoxBatchUnit.h"

namespace {

using testing::ElementsAre;

class PlayerCarTest : public BattleFixture {
protected:
    static constexpr int Gus = 7002, Pip = 7003;

    void SetUp() override { EnterStage(); }

    static Vec2 PlaceOf(const std::shared_ptr<CarBoxInfo>& box) { return box->BoxObj->GetNode().Position(); }
    static Vec2 Top() { return Car().Info->CarObj->TopTf->Position(); }
    static float Wounds(const std::shared_ptr<CarBoxInfo>& box) { return box->MaxHp() - box->CurHp; }
    // A hit at one point, which wounds a single part. The shorter overload of OnTakeDamage, with a
    // radius as its third argument, is the blast.
    static void Hit(Vec2 position, float damage, BaseUnit* attacker = nullptr) {
        Car().OnTakeDamage(attacker, position, damage, false, false, nullptr);
    }

    std::shared_ptr<CarBoxInfo> AddReflectingBox() {
        const auto box = AddBox(Spikes);
        box->SelectWeapon->OnSelectEnhance(TableManager::Instance().GetSearchTable<EnhanceAbilityTableData>(
            [](const auto& row) { return row.Type == eWeaponEnhanceType::REFLECTION; }));
        return box;
    }

    /// Leaves the last barrack standing with one HP, right before the bumper.
    void ReachTheLastBlow() {
        StartQuietBattle();
        while (Field().BarracNumber() < 5) Hurt(Barrack(), 1e9f);
        Barrack().ClearSpawn();
        // Written straight into the record, so the barrack takes no blow and pays nothing for the
        // HP it loses here.
        Barrack().Info->CurHp = 1;
        Barrack().SetPos({2.5f, 2});
    }
};

struct SkillSlots : Object {
    // Listens from its construction on, so it has to be made after the boxes are in place if only
    // later losses are to be noted.
    SkillSlots() { ObserverManager::Instance().AddListener<eObserverType::Active_SKILL>(this, &SkillSlots::OnChange); }
    void OnChange(int weapon, bool isAvailable) {
        if (!isAvailable) lost.push_back(weapon);
    }

    std::vector<int> lost;
};

TEST_F(PlayerCarTest, AHitLandsOnTheNearestPartAndABlastOnAllInReach) {
    const auto low = AddBox(), high = AddBox(Saw);
    StartQuietBattle();
    Hit({1, 0}, 10);
    // A hit of 0.25 still costs one whole point.
    Hit(PlaceOf(high) + Vec2(1, 0.3f), 0.25f);
    Hit(Top() + Vec2(1, 0), 30);
    EXPECT_EQ(Wounds(low), 10);
    EXPECT_EQ(Wounds(high), 1);
    EXPECT_EQ(Car().MaxHp() - Car().CurHp(), 30);

    // Radius 1 around the upper box reaches that box and the top, but not the lower box. Radius 2
    // reaches all three, but the upper box is now invincible. So the lower box has 10 + 200, the
    // upper 1 + 100, and the car itself 30 + 100 + 200.
    Car().OnTakeDamage(nullptr, PlaceOf(high), 1.0f, 100);
    high->SelectWeapon->InvincibilityTime = 1;
    Car().OnTakeDamage(nullptr, PlaceOf(high), 2.0f, 200);
    EXPECT_EQ(Wounds(low), 210);
    EXPECT_EQ(Wounds(high), 101);
    EXPECT_EQ(Car().MaxHp() - Car().CurHp(), 330);
}

TEST_F(PlayerCarTest, EnemiesAimAtTheThreeLowestBoxesOrSometimesAtALowTop) {
    // Gathers the distinct results of 200 draws, enough to meet every possible target. The value
    // -1 stands for the top, other values for a box counted from the bottom.
    const auto targets = [] {
        std::set<int> seen;
        for (int draw = 0; draw < 200; ++draw) seen.insert(Car().RndTargetNum());
        return seen;
    };
    EXPECT_THAT(targets(), ElementsAre(-1));
    for (int box = 0; box < 3; ++box) AddBox();
    EXPECT_THAT(targets(), ElementsAre(-1, 0, 1, 2));
    AddBox();
    // With four boxes the top is too high to be aimed at, and so is the fourth box.
    EXPECT_THAT(targets(), ElementsAre(0, 1, 2));
}

TEST_F(PlayerCarTest, BrokenBoxesLoseTheirSkillsAndTheirSurvivorsRunOff) {
    const auto first = AddBox(Saw, Gus), second = AddBox(Flamer, Pip), third = AddBox(Saw);
    StartQuietBattle();
    // Made after the battle has started, so it hears only what the blast takes away.
    const SkillSlots slots;
    const Vec2 bottom = PlaceOf(first);
    // The nodes are fetched while the boxes still hold their survivors, since the check goes on
    // after the boxes are gone.
    const Node& gus = first->BatchUnit->GetNode();
    const Node& pip = second->BatchUnit->GetNode();

    Car().OnTakeDamage(nullptr, bottom, 2.0f, 1e6f);
    // The first box had a Saw too, but the third still carries one, so only the Flamer's skill is
    // lost.
    EXPECT_THAT(slots.lost, ElementsAre(Flamer));
    EXPECT_THAT(Car().Info->BoxInfos, ElementsAre(third));
    EXPECT_TRUE(gus.IsActiveInScene() && pip.IsActiveInScene());
    // The roof has come down into the blast.
    EXPECT_TRUE(Car().IsDie());
    RunFor(3);
    EXPECT_FALSE(gus.IsActiveInScene() || pip.IsActiveInScene());
}

TEST_F(PlayerCarTest, ABoxThatHasDroppedTakesTheHitsOfItsNewPlace) {
    const auto low = AddBox(), high = AddBox(Saw);
    StartQuietBattle();
    // Both are copies from before the fall; the checks below compare the new places with them.
    const Vec2 bottom = PlaceOf(low), top = Top();
    Hit(bottom, 1e6f);
    RunFor(0.3);
    EXPECT_EQ(PlaceOf(high).x, bottom.x);
    EXPECT_NEAR(PlaceOf(high).y, bottom.y, 0.05f);
    EXPECT_NEAR(Top().y, top.y - Car().Info->CarObj->BoxMoveValue, 0.05f);

    // The very point where the lower box was hit now belongs to the upper one.
    Hit(bottom, 10);
    RunFrames();
    EXPECT_EQ(Wounds(high), 10);
    EXPECT_GT(high->BoxObj->Sprite->HitBlend, 0);
}

TEST_F(PlayerCarTest, TheHordeSlowsTheCarUntilItIsDead) {
    StartQuietBattle();
    Car().Info->WayPoint = Barrack().GetNode();
    for (int i = 0; i < 9; ++i) Place(Walker, 3 + 0.5f * static_cast<float>(i), 1 + i % 3);
    RunUntil([] { return Car().Info->MoveSpeed() < LocalGameData::Value().CarMoveSpeed - 0.9f; }, 10);

    for (EnemyUnit* zombie : Zombies()) Hurt(*zombie, 1e6f);
    const float x = Car().Pos().x;
    // The distance is measured from the moment of the killing, so the car must be back at full
    // speed almost at once.
    RunFor(2);
    EXPECT_NEAR(Car().Pos().x - x, 2 * LocalGameData::Value().CarMoveSpeed, 0.05f);
}

TEST_F(PlayerCarTest, AWreckLosesTheBattleOnceAndIsThenBeyondHarm) {
    const auto box = AddBox(Saw, Gus);
    StartQuietBattle();
    Hit(Top(), 1e6f);
    EXPECT_EQ(box->BatchUnit->CurStateType(), eStateType::DEATH);
    // The defeat comes about a second after the wreck: at 0.9 s the battle still runs, at 1.1 s it
    // is lost.
    RunFor(0.9);
    EXPECT_TRUE(Play().IsPlay());
    RunFor(0.2);
    EXPECT_EQ(Play().GameStateType(), eGameStateType::FAIL);
    EXPECT_EQ(Field().PhysicsMaterial->friction, 0);

    // Top, box and blast are each tried again; none may wound the box or bring the car back into a
    // state.
    Hit(Top(), 1e6f);
    Hit(PlaceOf(box), 1e6f);
    Car().OnTakeDamage(nullptr, Top(), 10.0f, 1e6f);
    EXPECT_EQ(Car().CurStateType(), eStateType::None);
    EXPECT_EQ(Wounds(box), 0);
    EXPECT_GT(Field().MaxY(1), 0);
}

TEST_F(PlayerCarTest, ReflectionHurtsAnAttackerThatIsStillThere) {
    const auto box = AddReflectingBox();
    StartQuietBattle();
    EnemyUnit& zombie = PlaceDummy(Walker, 9);
    // This hit has no attacker, so there is nobody to reflect it to, but the box is wounded all
    // the same.
    Hit(PlaceOf(box), 10);
    Hit(PlaceOf(box), 10, &zombie);
    EXPECT_EQ(Wounds(box), 20);
    EXPECT_NEAR(zombie.MaxHp() - zombie.CurHp(), box->SelectWeapon->Damage(false, eUnitType::ENEMY) / 2, 0.01f);
}

TEST_F(PlayerCarTest, AReflectedLobKillsItsThrowerForNoGoldButSparesItsNextLife) {
    const auto box = AddReflectingBox();
    StartQuietBattle();
    const SkillTableData& goo = *PlaceDummy(EnemyNamed("Spitter"), 20).Info->Skill;
    // In the first round the thrower is still in the life that threw the lob; in the second its
    // object has been reused before the lob lands.
    for (const bool isRecycled : {false, true}) {
        SCOPED_TRACE(isRecycled);
        EnemyUnit& thrower = PlaceDummy(Walker, 9);
        auto* lob =
            PoolManager::Instance().CreateObject<BezierProjectile>(*Template::Load("Skill/Prefabs/Shot_Goo"), Vec2());
        lob->Fire(&thrower, thrower.Pos(), {1, PlaceOf(box).y}, 1, 7, 1, &goo);  // onto the wall, at the box
        if (isRecycled) {
            thrower.OnEndDie();
            // The test means something only if the pool hands out the same object again, hence the
            // assertion.
            ASSERT_EQ(&PlaceDummy(Walker, 9), &thrower);
        }
        // So little HP that a reflection of any size would kill it.
        thrower.Info->CurHp = 0.01f;

        const float wounds = Wounds(box);
        RunUntil([&] { return Wounds(box) > wounds; }, 3);
        EXPECT_EQ(thrower.IsDie(), !isRecycled);
    }
    // The first thrower did die, but a kill by reflection pays no gold.
    EXPECT_EQ(Play().InGameGetGold + Play().ActionGold(), 0);
}

TEST_F(PlayerCarTest, AWeaponMayWinTheBattleInTheMiddleOfTheCarsUpdate) {
    for (int box = 0; box < 3; ++box) AddBox(Flamer);
    ReachTheLastBlow();
    // The barrack has one HP, so a weapon's first blow wins. That empties the list of boxes, and
    // the car's update has to bear this while it is still at work.
    RunUntil([] { return Play().IsVictory(); }, 5);
    RunFor(2);
    EXPECT_THAT(Car().Info->BoxInfos, testing::IsEmpty());
}

TEST_F(PlayerCarTest, AReflectionMayWinTheBattleInTheMiddleOfABlast) {
    const auto low = AddBox(), high = AddReflectingBox();
    ReachTheLastBlow();
    // The barrack itself is named as the attacker, so the upper box reflects onto it and takes its
    // last HP. The lower box lies at the centre of the blast and stays unhurt, because a won
    // battle stops the rest of the damage.
    Car().OnTakeDamage(&Barrack(), PlaceOf(low), 1.7f, 1e6f);
    EXPECT_TRUE(Play().IsVictory());
    EXPECT_EQ(Wounds(low), 0);
    EXPECT_TRUE(high->BoxObj->Active());
    RunFor(2);
}

}  // namespace
