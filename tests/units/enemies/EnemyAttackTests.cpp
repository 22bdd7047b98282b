/*
 * Covers how the different enemies hurt the car, and what becomes of an attack that is
 * interrupted. Tests place enemies in a siege, wait for a state or a wound, and heal the car
 * whenever they measure damage. Much of the file is about the eater, which takes a walker,
 * swallows it and spits out a bomber. Enemy objects are reused after death, so those tests tell an
 * object from the life it is leading.
 */
#include <set>

#include "battle/effects/SpritePoolObject.h"
#include "units/enemies/EnemyFixture.h"

namespace {

class EnemyAttack : public EnemyFixture {
protected:
    /// Any recolour.
    static int Kind(std::string_view aniName) {
        // Rows may share an AniName, and any of them will do, so tests should rely only on what
        // such rows have in common. The name has to exist, since the result is used at once.
        const auto isIt = [&](const EnemyTableData& row) { return row.AniName == aniName; };
        return TableManager::Instance().GetSearchTable<EnemyTableData>(isIt)->ID;
    }
    /// Waits for the car's next wound, and gives its size.
    float AwaitWound() {
        float damage = 0;
        // Heal gives the damage since the last call and repairs it, so one wound is never counted
        // twice.
        RunUntil([&] { return (damage = Heal()) > 0; }, 30);
        return damage;
    }
    /// An eater with a walker in its claw.
    std::pair<EnemyUnit*, EnemyUnit*> Grab() {
        EnemyUnit& prey = Place(Walker, 6, 2);
        EnemyUnit& eater = Place(Kind("Gulper"), 7, 0, 7);
        AwaitState(prey, eStateType::TAKE_UNIT);
        // Lets the grab get under way, so that a test does not begin on the very frame of the
        // catch.
        Endure(0.2);
        return {&eater, &prey};
    }
};

}  // namespace

TEST_F(EnemyAttack, EachKindHurtsTheCarFromItsOwnDistanceAndHeight) {
    struct Case {
        const char* kind;
        int line;
        float distance;
        bool flies = false;
    };
    const Case cases[] = {{"Walker", 1, 1.5f},        {"Runner", 2, 1.5f},      {"Tinhead", 3, 1.5f},
                          {"Nibbler", 1, 1.5f},       {"Tackler", 1, 2.5f},     {"Bloater", 2, 2.5f},
                          {"Brute", 0, 2.5f},         {"Spitter", 1, 6.5f},     {"Granny", 3, 8.5f},
                          {"Flapper", 1, 6.5f, true}, {"Peeper", 2, 5.5f, true}};
    StartSiege();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        // All start at 12, beyond the longest distance of 8.5, so each has to find its own place
        // to stop.
        EnemyUnit& enemy = Place(Kind(test.kind), 12, test.line, test.flies ? 1 : 0);
        EXPECT_NEAR(AwaitWound(), enemy.Info->Damage(), 0.1f);
        Shot(test.kind);
        EXPECT_NEAR(enemy.Pos().x, test.distance, 0.2f);
        // Flyers hover at about 5 and bob, hence the wide margin; the others stand on the ground.
        EXPECT_NEAR(FeetHeight(enemy), test.flies ? 5 : 0, test.flies ? 0.7f : 0.05f);
        EXPECT_GT(Endure(5), 0) << "it does not come again";

        // Zombies may appear after the first killing, so the field is cleared twice before the
        // next kind enters.
        for (int generation = 0; generation < 2; ++generation) {
            for (EnemyUnit* zombie : Zombies()) Hurt(*zombie, zombie->MaxHp());
            Endure(2);
        }
    }
}

TEST_F(EnemyAttack, ABlowThatIsInterruptedBeforeItLandsDealsNothing) {
    StartSiege();
    EnemyUnit& walker = Place(Walker, 2);
    AwaitState(walker, eStateType::ATTACK);
    weapon.stuns = true;
    // The stun comes as the attack state begins, before the blow has landed.
    weapon.Hit(walker, 1);
    EXPECT_EQ(Endure(0.9), 0);
}

TEST_F(EnemyAttack, ABomberBlowsUpOnceAndPaysNothing) {
    StartSiege();
    EnemyUnit& bomber = Place(Kind("Bomber"), 6);
    RunFor(0.5);
    Shot("Bomber");
    // Read while the bomber is alive, because the explosion that deals the damage also kills it.
    const float damage = bomber.Info->Damage();
    EXPECT_NEAR(AwaitWound(), damage, 0.1f);
    EXPECT_EQ(bomber.CurStateType(), eStateType::DEATH);
    EXPECT_EQ(Endure(2), 0);
    EXPECT_EQ(EarnedGold(), 0);
}

TEST_F(EnemyAttack, ABeamHoldsUntilItsBoxBreaks) {
    StartSiege(4);
    EnemyUnit& flyer = Place(Kind("Peeper"), 5.4f, 1, 4);
    // Nothing heals the car here, unlike in the other tests: the beam's wounds have to add up
    // until one of the four boxes breaks.
    RunUntil([] { return Car().Info->BoxInfos.size() == 3; }, 120);
    AwaitState(flyer, eStateType::IDLE);
    // The delay is still almost full when the beam ends, so it counts from the end of the attack
    // and not from its start.
    EXPECT_GT(flyer.Info->AttDelay, 1.9f);
    EXPECT_EQ(Endure(2), 0);
}

TEST_F(EnemyAttack, AFlyerBacksOffWithoutOvershooting) {
    // At 4.5 the flyer is nearer than its distance of 6.5, so it has to back off first.
    StartSiege();
    EnemyUnit& flyer = Place(Kind("Flapper"), 4.5f, 1, 4);
    // A negative slow: every step is longer than the margin of arrival.
    flyer.Info->AddDebuff(eBuffType::SLOW, 1, -45, DebuffData::Endless);
    AwaitState(flyer, eStateType::MOVE_BACK);
    AwaitState(flyer, eStateType::IDLE);
    EXPECT_NEAR(flyer.Pos().x, 6.5f, 0.1f);
}

TEST_F(EnemyAttack, TheEaterSpitsOutABomberOfItsPreysRowAndLine) {
    StartSiege();
    const auto [eater, prey] = Grab();
    Shot("eater_grab");
    AwaitState(*prey, eStateType::DEATH);
    Shot("eater_swallow");
    EXPECT_GT(FeetHeight(*prey), 4);

    // The prey's object starts another life, on another line, while the eater is still chewing.
    Endure(0.7);
    ASSERT_EQ(&PlaceDummy(Walker, 40, 3), prey);
    // Three zombies are the eater, the new walker and the one spat out, which is last because it
    // is the newest.
    RunUntil([] { return Zombies().size() == 3; }, 5);
    const EnemyUnit& spat = *Zombies().back();
    EXPECT_EQ(spat.TID(), Walker);
    EXPECT_EQ(spat.Line(), 2);
    EXPECT_TRUE(spat.BombObj);
    Endure(0.2);
    Shot("eater_spit");
    AwaitWound();
    EXPECT_TRUE(spat.IsDie());
    EXPECT_EQ(EarnedGold(), 0);
}

TEST_F(EnemyAttack, AnEaterThatIsInterruptedLetsItsPreyGo) {
    StartSiege();
    for (const std::string_view how : {"killed", "stunned", "pushed"}) {
        SCOPED_TRACE(how);
        const auto [eater, prey] = Grab();
        // Both settings are written in each round, so none carries over from the round before.
        weapon.stuns = how == "stunned";
        weapon.knockback = how == "pushed" ? 1 : 0;
        weapon.Hit(*eater, how == "killed" ? eater->MaxHp() : 1);
        // No frame has passed since the hit: the prey must be free at once, whichever way the
        // eater was stopped.
        EXPECT_EQ(prey->CurStateType(), eStateType::IDLE);

        Hurt(*eater, eater->MaxHp());
        // The released prey has to be a full enemy again, able to walk up and attack.
        AwaitState(*prey, eStateType::ATTACK);
        Hurt(*prey, prey->MaxHp());
        Endure(1);
    }
}

TEST_F(EnemyAttack, AnEaterThatSpawnsAfterADefeatStillWorks) {
    StartSiege();
    // The defeat comes before either unit exists, and the grab must work all the same.
    Play().OnEndGame(false);
    EXPECT_EQ(Grab().first->CurStateType(), eStateType::ATTACK);
}

TEST_F(EnemyAttack, AnEaterWhosePreyDiesBeforeTheGrabEatsNothing) {
    StartSiege();
    EnemyUnit& prey = Place(Walker, 6);
    EnemyUnit& eater = Place(Kind("Gulper"), 7, 0, 7);
    AwaitState(eater, eStateType::ATTACK);
    // The eater has begun its attack but has not caught anything yet.
    Hurt(prey, prey.MaxHp());
    Endure(1);
    EXPECT_EQ(eater.CurStateType(), eStateType::IDLE);
    Endure(5);
    // Only the eater is left, so it has spat out no bomber for a meal it never had.
    EXPECT_EQ(Zombies().size(), 1u);
}

TEST_F(EnemyAttack, TwoEatersThatReachForOneWalkerSpitOutOne) {
    StartSiege();
    // Counts lives by their UUID, since one object can lead several lives and pointers would count
    // them as one.
    std::set<std::string> lives;
    EnemyUnit& prey = Place(Walker, 6, 2);
    EnemyUnit& first = Place(Kind("Gulper"), 7, 0, 7);
    EnemyUnit& second = Place(Kind("Gulper"), 7.2f, 1, 7);
    AwaitState(prey, eStateType::TAKE_UNIT);
    // A copy, because the unit's own UUID changes when its object is reused.
    const std::string preyLife = prey.Info->UUID;
    bool hasSlipped = false;
    const auto isIdle = [](const EnemyUnit& eater) { return eater.CurStateType() == eStateType::IDLE; };
    RunUntil(
        [&] {
            Heal();
            for (const EnemyUnit* zombie : Zombies()) lives.insert(zombie->Info->UUID);
            // The prey counts as held while it is in the claw, when it is dead, and once its
            // object leads another life. Any other state means that it got loose.
            const bool isHeld =
                prey.Info->UUID != preyLife || prey.IsDie() || prey.CurStateType() == eStateType::TAKE_UNIT;
            hasSlipped = hasSlipped || !isHeld;
            return isIdle(first) && isIdle(second);
        },
        20);
    // Leaves time for a second bomber to appear, if one was wrongly on its way.
    Endure(1);
    for (const EnemyUnit* zombie : Zombies()) lives.insert(zombie->Info->UUID);
    EXPECT_FALSE(hasSlipped) << "the second eater took it out of the first one's claw";
    // The walker, the two eaters and a single bomber.
    EXPECT_EQ(lives.size(), 4u);
}
